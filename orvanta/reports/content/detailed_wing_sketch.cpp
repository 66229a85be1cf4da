#include "orvanta/reports/content/detailed_wing_sketch.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <vector>

#include "common/numtext/numtext.h"
#include "orvanta/presentation/palette.h"

namespace orvanta {
namespace {

using drawing::Anchor;
using drawing::pixel_font;
using drawing::Point;
using drawing::Sketch;
using numtext::exponent;
using numtext::fixed;

constexpr const char* navy = "#000080";
constexpr const char* red = "#ff0000";
constexpr const char* darkgreen = "#006400";
constexpr const char* black = colours::black;
constexpr const char* gray = colours::gray;
constexpr const char* planform_fill = colours::subtext;

// Root leading edge; the root chord label sits 80 px above it.
constexpr Point root_le{240, 160};
// Annotations stay left of the value box and above the lower edge.
constexpr double right_limit = 1000;
constexpr double bottom_limit = 890;
constexpr double clearance = 4;

struct Fonts {
  drawing::Font title, text, bold, small;
};

struct Area {
  double x1, y1, x2, y2;
  bool overlaps(const Area& o) const {
    return x1 < o.x2 + clearance && o.x1 < x2 + clearance && y1 < o.y2 + clearance && o.y1 < y2 + clearance;
  }
  bool on_canvas() const {
    return x1 >= 0 && y1 >= 0 && x2 <= detailed_wing_sketch_width && y2 <= detailed_wing_sketch_height;
  }
  Area moved(double dx, double dy) const { return {x1 + dx, y1 + dy, x2 + dx, y2 + dy}; }
};

// A drawn line that may run at a slant, as the planform's trailing edge does.
struct Edge {
  Point a, b;
  double half_width;

  // What a label level with `box` must clear: the piece of a steep edge
  // beside it, over the edge's whole height, so that the label moves aside
  // rather than along the edge; across a flat edge, its whole width.
  std::optional<Area> beside(const Area& box) const {
    const bool steep = std::abs(b.y - a.y) >= std::abs(b.x - a.x);
    const double lo = steep ? box.y1 - clearance : box.x1 - clearance;
    const double hi = steep ? box.y2 + clearance : box.x2 + clearance;
    const double from = steep ? a.y : a.x;
    const double span = steep ? b.y - a.y : b.x - a.x;
    if (span == 0) return std::nullopt;
    const double t0 = std::max(0.0, std::min((lo - from) / span, (hi - from) / span));
    const double t1 = std::min(1.0, std::max((lo - from) / span, (hi - from) / span));
    if (t0 > t1) return std::nullopt;
    const double across0 = steep ? a.x + t0 * (b.x - a.x) : a.y + t0 * (b.y - a.y);
    const double across1 = steep ? a.x + t1 * (b.x - a.x) : a.y + t1 * (b.y - a.y);
    const double near = std::min(across0, across1) - half_width;
    const double far = std::max(across0, across1) + half_width;
    if (steep) return Area{near, std::min(a.y, b.y) - half_width, far, std::max(a.y, b.y) + half_width};
    return Area{std::min(a.x, b.x) - half_width, near, std::max(a.x, b.x) + half_width, far};
  }
};

// Everything painted so far that a label must not lie across.
class Layout {
 public:
  Layout(Sketch& sketch, const TextMeasure& measure) : sketch_(sketch), measure_(measure) {}

  void line(Point a, Point b, const char* colour, double width, std::vector<double> dash = {}) {
    drawing::LineShape shape;
    shape.points = {a, b};
    shape.colour = colour;
    shape.width = width;
    shape.dash = std::move(dash);
    sketch_.add(shape);
    const double half = width / 2;
    taken_.push_back(
        {std::min(a.x, b.x) - half, std::min(a.y, b.y) - half, std::max(a.x, b.x) + half, std::max(a.y, b.y) + half});
  }

  // A dimension line: 3 px with filled 18 x 16 px heads whose points touch its ends.
  void dimension(Point a, Point b, const char* colour) {
    line(a, b, colour, 3);
    arrowhead(a, b, colour);
    arrowhead(b, a, colour);
  }

  void rect(Point p1, Point p2, const char* outline, double width) {
    drawing::RectShape shape;
    shape.p1 = p1;
    shape.p2 = p2;
    shape.fill = "";
    shape.outline = outline;
    shape.width = width;
    sketch_.add(shape);
    taken_.push_back({p1.x, p1.y, p2.x, p2.y});
  }

  // The closed outline of a polygon drawn `width` px wide.
  void outline(const std::vector<Point>& corners, double width) {
    for (std::size_t i = 0; i < corners.size(); ++i) {
      edges_.push_back({corners[i], corners[(i + 1) % corners.size()], width / 2});
    }
  }

  // A text by its top-left corner, moved the least that clears what is taken.
  void label(Point at, const std::string& text, const char* colour, const drawing::Font& font) {
    const TextExtent extent = measure_(text, font);
    place(nearest_free_place({at.x, at.y, at.x + extent.width, at.y + extent.height}), text, colour, font);
  }

  // A text that keeps its place (title, value box lines).
  void fixed_label(Point at, const std::string& text, const char* colour, const drawing::Font& font) {
    const TextExtent extent = measure_(text, font);
    place({at.x, at.y, at.x + extent.width, at.y + extent.height}, text, colour, font);
  }

 private:
  void arrowhead(Point tip, Point from, const char* colour) {
    const double length = std::hypot(tip.x - from.x, tip.y - from.y);
    if (length <= 0) return;
    const double ux = (tip.x - from.x) / length;
    const double uy = (tip.y - from.y) / length;
    const Point base{tip.x - 18 * ux, tip.y - 18 * uy};
    drawing::PolygonShape head;
    head.points = {tip, {base.x - 8 * uy, base.y + 8 * ux}, {base.x + 8 * uy, base.y - 8 * ux}};
    head.fill = colour;
    head.outline = "";
    head.width = 0;
    sketch_.add(head);
  }

  std::optional<Area> obstacle_at(const Area& box) const {
    for (const Area& t : taken_) {
      if (box.overlaps(t)) return t;
    }
    for (const Edge& e : edges_) {
      if (const std::optional<Area> piece = e.beside(box); piece && box.overlaps(*piece)) return piece;
    }
    return std::nullopt;
  }

  // The four shifts of `box` that clear `obstacle`, those that stay on the canvas.
  static std::vector<Area> shifts_clearing(const Area& box, const Area& obstacle) {
    const double gap = clearance + 1;
    const Area shifts[] = {box.moved(obstacle.x1 - gap - box.x2, 0), box.moved(obstacle.x2 + gap - box.x1, 0),
                           box.moved(0, obstacle.y1 - gap - box.y2), box.moved(0, obstacle.y2 + gap - box.y1)};
    std::vector<Area> on_canvas;
    std::copy_if(std::begin(shifts), std::end(shifts), std::back_inserter(on_canvas),
                 [](const Area& a) { return a.on_canvas(); });
    return on_canvas;
  }

  // Of the places reached by a few shifts, each clearing what the box lies
  // across (a label between two edges must pass both), the nearest free one;
  // `box` itself when none is free.
  Area nearest_free_place(const Area& box) const {
    constexpr int most_shifts = 5;
    const auto distance = [&box](const Area& a) { return std::abs(a.x1 - box.x1) + std::abs(a.y1 - box.y1); };
    std::optional<Area> best;
    std::vector<Area> reached = {box};
    for (int shifts = 0; shifts <= most_shifts && !reached.empty(); ++shifts) {
      std::vector<Area> next;
      for (const Area& place : reached) {
        if (const std::optional<Area> hit = obstacle_at(place)) {
          if (shifts < most_shifts) {
            for (const Area& shifted : shifts_clearing(place, *hit)) next.push_back(shifted);
          }
        } else if (!best || distance(place) < distance(*best)) {
          best = place;
        }
      }
      reached = std::move(next);
    }
    return best.value_or(box);
  }

  void place(const Area& box, const std::string& text, const char* colour, const drawing::Font& font) {
    drawing::TextShape shape;
    shape.at = {box.x1, box.y1};
    shape.text = text;
    shape.colour = colour;
    shape.font = font;
    shape.anchor = Anchor::NW;
    sketch_.add(shape);
    taken_.push_back(box);
  }

  Sketch& sketch_;
  const TextMeasure& measure_;
  std::vector<Area> taken_;
  std::vector<Edge> edges_;
};

struct Labels {
  std::string half_span, root, tip, chord, station;
};

Labels labels_of(const TorsionBoxResults& r) {
  return {"b/2 = " + fixed(r.half_span, 3) + " m", "l_s = " + fixed(r.inputs.number("ls"), 3) + " m",
          "l_n = " + fixed(r.inputs.number("ln"), 3) + " m", "l_char = " + fixed(r.l_char, 3) + " m",
          "y_char = " + fixed(r.y_char, 3) + " m"};
}

// The half-span dimension line keeps 160 px from the root trailing edge, and
// enough room for the y_char label between the chord's end and itself.
double half_span_line_x(double xr, double xc, double station_width) {
  return std::max(xr + 160, xc + 10 + station_width + 10);
}

// Pixels per metre: the tip chord label stays above the lower edge, and the
// half-span label and "Izlazna ivica" left of the value box.
double planform_scale(const TorsionBoxResults& r, const Fonts& f, const Labels& labels, const TextMeasure& measure) {
  const double ls = std::max(r.inputs.number("ls"), 1e-9);
  const double l_char = std::max(r.l_char, 1e-9);
  const double half = std::max(r.half_span, 1e-9);
  const double room = right_limit - root_le.x;
  const double half_span_label = 25 + measure(labels.half_span, f.bold).width;
  const double station = measure(labels.station, f.text).width;
  const double by_span = (bottom_limit - root_le.y - 57 - measure(labels.tip, f.bold).height) / half;
  const double by_half_span_label = (room - 160 - half_span_label) / ls;
  const double by_station_label = (room - 20 - station - half_span_label) / l_char;
  const double by_trailing_edge_label = (room - 25 - measure("Izlazna ivica", f.small).width) / ls;
  return std::max(1e-9, std::min({by_span, by_half_span_label, by_station_label, by_trailing_edge_label}));
}

}  // namespace

drawing::Sketch detailed_wing_sketch(const TorsionBoxResults& r, const std::string& family,
                                     const TextMeasure& measure) {
  const Fonts f{pixel_font(family, 28, true), pixel_font(family, 18, false), pixel_font(family, 20, true),
                pixel_font(family, 16, false)};
  const Labels labels = labels_of(r);
  const double s = planform_scale(r, f, labels, measure);
  const double x0 = root_le.x;
  const double y0 = root_le.y;
  const double xr = x0 + r.inputs.number("ls") * s;
  const double xt = x0 + r.inputs.number("ln") * s;
  const double yt = y0 + r.half_span * s;
  const double yc = y0 + r.y_char * s;
  const double xc = x0 + r.l_char * s;
  const double mid = (y0 + yt) / 2;

  Sketch sketch{detailed_wing_sketch_width, detailed_wing_sketch_height, "white", {}};
  Layout layout(sketch, measure);

  drawing::PolygonShape wing;
  wing.points = {{x0, y0}, {xr, y0}, {xt, yt}, {x0, yt}};
  wing.fill = planform_fill;
  wing.outline = navy;
  wing.width = 4;
  sketch.add(wing);
  layout.outline(wing.points, wing.width);  // no label lies across an edge of the wing
  layout.line({x0, yc}, {xc, yc}, red, 3, {10, 7});

  layout.fixed_label({440, 40}, "Grafički prikaz trapeznog krila u pogledu odozgo", navy, f.title);
  layout.fixed_label({980, 90}, "G = " + exponent(r.inputs.number("G"), 3) + " N/m^2", darkgreen, f.bold);

  const double xd = half_span_line_x(xr, xc, measure(labels.station, f.text).width);
  layout.dimension({xd, y0}, {xd, yt}, black);
  layout.dimension({x0, 115}, {xr, 115}, black);
  layout.line({x0, 115}, {x0, y0}, black, 2);
  layout.line({xr, 115}, {xr, y0}, black, 2);
  layout.dimension({x0, yt + 45}, {xt, yt + 45}, black);
  layout.line({x0, yt}, {x0, yt + 45}, black, 2);
  layout.line({xt, yt}, {xt, yt + 45}, black, 2);
  layout.dimension({x0, yc - 35}, {xc, yc - 35}, red);
  layout.line({x0, yc - 35}, {x0, yc}, red, 2);
  layout.line({xc, yc - 35}, {xc, yc}, red, 2);

  layout.rect({1020, 220}, {1280, 430}, gray, 2);
  const std::string values[] = {"S = " + fixed(r.inputs.number("S"), 3) + " m^2",
                                "b = " + fixed(r.inputs.number("b"), 3) + " m",
                                labels.root,
                                labels.tip,
                                "eta = " + fixed(r.inputs.number("eta"), 3),
                                labels.chord,
                                "G = " + exponent(r.inputs.number("G"), 3) + " N/m^2"};
  layout.fixed_label({1032, 238}, "Trenutne vrednosti:", black, f.bold);
  double y = 238;
  for (const std::string& value : values) layout.fixed_label({1032, y += 24}, value, black, f.text);

  layout.label({xd + 25, mid - 20}, labels.half_span, black, f.bold);
  layout.label({(x0 + xr) / 2 - 60, 80}, labels.root, black, f.bold);
  layout.label({(x0 + xt) / 2 - 60, yt + 57}, labels.tip, black, f.bold);
  layout.label({(x0 + xc) / 2 - 80, yc - 70}, labels.chord, red, f.bold);
  layout.label({xc + 50, yc - 12}, labels.station, red, f.text);
  layout.label({160, 150}, "Koren", black, f.text);
  layout.label({180, yt - 10}, "Vrh", black, f.text);
  layout.label({120, mid - 20}, "Napadna ivica", black, f.small);
  layout.label({xr + 25, mid - 20}, "Izlazna ivica", black, f.small);
  return sketch;
}

}  // namespace orvanta
