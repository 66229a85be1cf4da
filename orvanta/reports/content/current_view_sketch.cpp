#include "orvanta/reports/content/current_view_sketch.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <vector>

#include "common/numtext/numtext.h"
#include "orvanta/model/naca_geometry.h"
#include "orvanta/presentation/palette.h"
#include "orvanta/reports/content/report_text.h"

namespace orvanta {
namespace {

using drawing::Anchor;
using drawing::pixel_font;
using drawing::Point;
using drawing::Sketch;
using numtext::exponent;
using numtext::fixed;

constexpr const char* background = colours::output;
constexpr const char* card = colours::bg;
constexpr const char* section_fill = colours::royal_blue;
constexpr const char* light_red = colours::light_red;
constexpr const char* green = colours::teal;
constexpr const char* card_border = colours::slate;
constexpr const char* white = colours::text;
constexpr const char* secondary = colours::muted;
constexpr const char* dark_planform_fill = colours::dark_blue;
constexpr const char* box_wall_fill = "#1e40af";

// Sizes in pixels: title 34 bold, heading 24 bold, text 20, small 17.
struct CardFonts {
  drawing::Font title, heading, text, small;
};

CardFonts fonts_of(const std::string& family) {
  return {pixel_font(family, 34, true), pixel_font(family, 24, true), pixel_font(family, 20, false),
          pixel_font(family, 17, false)};
}

void text(Sketch& s, Point at, std::string content, const char* colour, const drawing::Font& font,
          Anchor anchor = Anchor::NW) {
  drawing::TextShape shape;
  shape.at = at;
  shape.text = std::move(content);
  shape.colour = colour;
  shape.font = font;
  shape.anchor = anchor;
  s.add(shape);
}

void rect(Sketch& s, Point p1, Point p2, const char* fill, const char* outline, double width) {
  drawing::RectShape shape;
  shape.p1 = p1;
  shape.p2 = p2;
  shape.fill = fill;
  shape.outline = outline;
  shape.width = width;
  s.add(shape);
}

void line(Sketch& s, Point from, Point to, const char* colour, double width) {
  drawing::LineShape shape;
  shape.points = {from, to};
  shape.colour = colour;
  shape.width = width;
  s.add(shape);
}

void polygon(Sketch& s, std::vector<Point> points, const char* fill, const char* outline) {
  drawing::PolygonShape shape;
  shape.points = std::move(points);
  shape.fill = fill;
  shape.outline = outline;
  shape.width = 1;
  s.add(shape);
}

ModelKind kind_of(const TorsionBoxResults&) { return ModelKind::TorsionBox; }
ModelKind kind_of(const SolidRectResults&) { return ModelKind::SolidRect; }
ModelKind kind_of(const FullNacaResults&) { return ModelKind::FullNaca; }
ModelKind kind_of(const NacaBoxResults&) { return ModelKind::NacaBox; }

// The drawn section, for the centre markers.
struct Frame {
  double x1, y1, x2, y2;
};

void add_planform(Sketch& s, const CommonResults& r, const CardFonts& f) {
  const double ls = r.inputs.number("ls");
  const double ln = r.inputs.number("ln");
  const double half = r.half_span;
  const double scale = std::min(760 / std::max(ls, 1e-9), 560 / std::max(half, 1e-9));
  const double tip_y = 140 + half * scale;
  polygon(s, {{120, 140}, {120 + ls * scale, 140}, {120 + ln * scale, tip_y}, {120, tip_y}}, dark_planform_fill,
          colours::blue);
  const double yc = 140 + r.y_char * scale;
  const double xc = 120 + r.l_char * scale;
  line(s, {120, yc}, {xc, yc}, light_red, 5);
  text(s, {xc + 30, yc - 18}, "y_char=" + fixed(r.y_char, 3) + " m", colours::pale_red, f.text);
  text(s, {xc + 30, yc + 10}, "l_char=" + fixed(r.l_char, 3) + " m", colours::pale_red, f.text);
  text(s, {120, tip_y + 25}, "b/2=" + fixed(half, 3) + " m", secondary, f.text);
  text(s, {120, tip_y + 55}, "l_n=" + fixed(ln, 3) + " m", secondary, f.text);
  text(s, {120, 110}, "l_s=" + fixed(ls, 3) + " m", secondary, f.text);
}

// A w x h section scaled into 340 x 220 px around (1180, 325).
Frame rectangle_frame(double w, double h) {
  const double s = std::min(340 / std::max(w, 1e-9), 220 / std::max(h, 1e-9));
  const double x1 = 1010 + (340 - w * s) / 2;
  const double y1 = 325 - h * s / 2;
  return {x1, y1, x1 + w * s, y1 + h * s};
}

void section_texts(Sketch& s, std::string first, std::string second, const CardFonts& f) {
  text(s, {1170, 467}, std::move(first), white, f.small, Anchor::Center);
  text(s, {1170, 493}, std::move(second), secondary, f.small, Anchor::Center);
}

std::string stiffness_text(const CommonResults& r) {
  return "Cthetatheta=" + exponent(r.C_theta_theta, 3) + " N * m/rad";
}

std::optional<Frame> add_section(Sketch& s, const TorsionBoxResults& r, const CardFonts& f) {
  const Frame b = rectangle_frame(r.l_box_char, r.h_char);
  rect(s, {b.x1, b.y1}, {b.x2, b.y2}, box_wall_fill, white, 3);
  const double inset = std::max(5.0, 0.12 * std::min(b.x2 - b.x1, b.y2 - b.y1));
  rect(s, {b.x1 + inset, b.y1 + inset}, {b.x2 - inset, b.y2 - inset}, card, white, 2);
  section_texts(s, "l_box,char=" + fixed(r.l_box_char, 3) + " m", "J_char=" + exponent(r.J_char, 3) + " m^4", f);
  return b;
}

std::optional<Frame> add_section(Sketch& s, const SolidRectResults& r, const CardFonts& f) {
  const double h = r.inputs.number("kh") * r.l_char;
  const Frame b = rectangle_frame(r.l_char, h);
  rect(s, {b.x1, b.y1}, {b.x2, b.y2}, section_fill, white, 3);
  section_texts(s, "l_char=" + fixed(r.l_char, 3) + " m, h=" + fixed(h, 4) + " m", stiffness_text(r), f);
  return b;
}

// The profile scaled into 350 x 210 px around (1170, 330), upper side up;
// `cell` is drawn over it when it is another contour.
std::optional<Frame> add_profile(Sketch& s, const std::vector<orvanta::Point>& outline,
                                 const std::vector<orvanta::Point>& cell) {
  if (outline.empty()) return std::nullopt;
  const auto [min_x, max_x] =
      std::minmax_element(outline.begin(), outline.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
  const auto [min_y, max_y] =
      std::minmax_element(outline.begin(), outline.end(), [](const auto& a, const auto& b) { return a.y < b.y; });
  const double dx = max_x->x - min_x->x;
  const double dy = max_y->y - min_y->y;
  const double scale = std::min(350 / std::max(dx, 1e-9), 210 / std::max(dy, 1e-9));
  const double ox = 995 + (350 - dx * scale) / 2;
  const double oy = 330 - dy * scale / 2;
  const double left = min_x->x;
  const double top = max_y->y;
  const auto mapped = [&](const std::vector<orvanta::Point>& points) {
    std::vector<Point> out;
    out.reserve(points.size());
    for (const auto& p : points) out.push_back({ox + (p.x - left) * scale, oy + (top - p.y) * scale});
    return out;
  };
  if (cell == outline) {
    polygon(s, mapped(outline), section_fill, white);
  } else {
    polygon(s, mapped(outline), card, white);
    polygon(s, mapped(cell), section_fill, white);
  }
  return Frame{ox, oy, ox + dx * scale, oy + dy * scale};
}

std::string naca_code_of(const CommonResults& r) {
  return r.inputs.has("naca_code") && !r.inputs.is_number("naca_code") ? r.inputs.text("naca_code") : std::string();
}

std::optional<Frame> add_section(Sketch& s, const FullNacaResults& r, const CardFonts& f) {
  const auto contour = closed_contour(r.geom.upper, r.geom.lower);
  const auto frame = add_profile(s, contour, contour);
  section_texts(s, "NACA " + naca_code_of(r), stiffness_text(r), f);
  return frame;
}

std::optional<Frame> add_section(Sketch& s, const NacaBoxResults& r, const CardFonts& f) {
  const Surface& upper = r.geom.upper_full.empty() ? r.geom.upper : r.geom.upper_full;
  const Surface& lower = r.geom.lower_full.empty() ? r.geom.lower : r.geom.lower_full;
  const auto frame = add_profile(s, closed_contour(upper, lower), closed_contour(r.geom.upper, r.geom.lower));
  section_texts(s, "NACA " + naca_code_of(r), stiffness_text(r), f);
  return frame;
}

// Aerodynamic centre at a quarter of the section, shear centre e_rel behind it.
void add_centres(Sketch& s, const Frame& b, const CommonResults& r, const CardFonts& f) {
  const double x_ac = b.x1 + 0.25 * (b.x2 - b.x1);
  const double x_sc = b.x1 + (0.25 + r.inputs.number("e_rel")) * (b.x2 - b.x1);
  const double cy = (b.y1 + b.y2) / 2;
  for (const auto& [x, label, colour] : {std::tuple{x_ac, "AC", light_red}, std::tuple{x_sc, "SC", green}}) {
    line(s, {x, b.y1 - 15}, {x, b.y2 + 15}, colour, 3);
    drawing::OvalShape dot;
    dot.p1 = {x - 6, cy - 6};
    dot.p2 = {x + 6, cy + 6};
    dot.fill = colour;
    dot.outline = "";
    s.add(dot);
    text(s, {x, b.y1 - 38}, label, colour, f.small, Anchor::Center);
  }
  line(s, {x_ac, b.y2 + 42}, {x_sc, b.y2 + 42}, light_red, 3);
  text(s, {(x_ac + x_sc) / 2, b.y2 + 62}, "e * l=" + fixed(r.el, 4) + " m", colours::pale_red, f.small, Anchor::Center);
}

void add_results(Sketch& s, const CommonResults& r, const CardFonts& f) {
  rect(s, {940, 560}, {1400, 810}, card, card_border, 1);
  text(s, {965, 586}, "Konačni rezultati", colours::blue, f.heading, Anchor::W);
  const std::string lines[] = {
      "V_D bez korekcije = " + fixed(r.V_div, 3) + " m/s",
      "V_D bez korekcije = " + fixed(r.V_div_kmh, 3) + " km/h",
      "V_D sa korekcijom = " + fixed(r.V_div_corr, 3) + " m/s",
      "V_D sa korekcijom = " + fixed(r.V_div_corr_kmh, 3) + " km/h",
      "Masa = " + fixed(r.mass_wing, 3) + " kg",
  };
  double y = 625;
  for (const std::string& l : lines) {
    text(s, {965, y}, l, l.find("sa korekcijom") != std::string::npos ? light_red : white, f.text);
    y += 34;
  }
}

}  // namespace

drawing::Sketch current_view_sketch(const AnyResults& results, const std::string& family) {
  const CardFonts f = fonts_of(family);
  Sketch s{current_view_sketch_width, current_view_sketch_height, background, {}};
  std::visit(
      [&](const auto& r) {
        text(s, {750, 34}, "Grafički prikaz proračunskog modela", white, f.title, Anchor::Center);
        text(s, {750, 75}, module_report_name(kind_of(r)), colours::blue, f.heading, Anchor::Center);
        add_planform(s, r, f);
        rect(s, {940, 135}, {1400, 525}, card, card_border, 1);
        text(s, {1170, 161}, "Poprečni presek", colours::blue, f.heading, Anchor::Center);
        if (const auto frame = add_section(s, r, f)) add_centres(s, *frame, r, f);
        add_results(s, r, f);
      },
      results);
  return s;
}

}  // namespace orvanta
