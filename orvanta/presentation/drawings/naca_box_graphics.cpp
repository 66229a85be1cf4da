#include "orvanta/presentation/drawings/naca_box_graphics.h"

#include "common/numtext/numtext.h"
#include "orvanta/model/input_error.h"
#include "orvanta/presentation/drawings/naca_sketch_parts.h"
#include "orvanta/presentation/drawings/sketch_parts.h"
#include "orvanta/presentation/drawings/speed_summary.h"
#include "orvanta/presentation/drawings/stacked_sketch.h"
#include "orvanta/presentation/palette.h"

// \u0100 is Ā, one precomposed letter: a combining macron after A stands
// apart from it in the PDF font.

namespace orvanta {

using sketch_parts::add_double_arrow;
using sketch_parts::add_planform;
using sketch_parts::add_text;
using sketch_parts::add_text_list;
using sketch_parts::Planform;
using sketch_parts::planform_right;
using sketch_parts::planform_width_before;
using sketch_parts::Sketch;
using sketch_parts::stiffness_speed_mass_lines;
using sketch_parts::ui_font;

namespace {

using numtext::fixed;

constexpr const char* spar_colour = colours::amber;

void add_polygon(Sketch& sketch, std::vector<drawing::Point> points, const char* fill, const char* outline) {
  drawing::PolygonShape polygon;
  polygon.points = std::move(points);
  polygon.fill = fill;
  polygon.outline = outline;
  polygon.width = 2;
  sketch.add(polygon);
}

void add_spar(Sketch& sketch, const NacaSectionMapping& m, const orvanta::Point& upper, const orvanta::Point& lower,
              const char* label) {
  const drawing::Point top = m.map(upper);
  drawing::LineShape spar;
  spar.points = {top, m.map(lower)};
  spar.colour = spar_colour;
  spar.width = 3;
  sketch.add(spar);
  add_text(sketch, {top.x, top.y - 15}, label, spar_colour, ui_font(8, true));
}

void add_section(Sketch& sketch, const NacaBoxResults& r, const NacaSectionMapping& m) {
  const SegmentGeometry& g = r.geom;
  add_polygon(sketch, naca_mapped(m, closed_contour(g.upper_full, g.lower_full)), colours::bg, colours::slate_grey);
  add_polygon(sketch, naca_mapped(m, closed_contour(g.upper, g.lower)), colours::royal_blue, "white");
  if (!g.upper.empty() && !g.lower.empty()) {
    add_spar(sketch, m, g.upper.front(), g.lower.front(), "x1");
    add_spar(sketch, m, g.upper.back(), g.lower.back(), "x2");
  }
  add_double_arrow(sketch, {m.sx, m.chord_y + 62}, {m.sx + m.scale, m.chord_y + 62}, "white");
  add_text(sketch, {m.sx + m.scale / 2, m.chord_y + 88}, "l_char = " + fixed(r.l_char, 3) + " m", "white",
           ui_font(9, true));
}

}  // namespace

NacaSectionMapping naca_box_section_mapping(const NacaBoxResults& r) {
  return naca_section_mapping(closed_contour(r.geom.upper_full, r.geom.lower_full), 345, 205, 762, 260);
}

drawing::Sketch naca_box_sketch(const NacaBoxResults& r) {
  if (!(r.l_char > 0.0)) throw InputError("Tetiva u karakterističnom preseku mora biti pozitivna.");
  Sketch sketch{1180, 780, colours::output, {}};
  add_text(sketch, {590, 30}, "Grafički prikaz - Torziona kutija u NACA " + r.inputs.text("naca_code") + " aeroprofilu",
           "white", ui_font(14, true));
  const Planform planform =
      add_planform(sketch, {90, 95}, planform_width_before(90, planform_right, naca_planform_labels_room), 430, r);
  add_char_section(sketch, planform, r, naca_char_section_style);

  add_naca_section_frame(sketch, {720, 80}, {1150, 445}, {935, 100}, "Poprečni presek - NACA + Torziona kutija");
  const NacaSectionMapping m = naca_box_section_mapping(r);
  add_section(sketch, r, m);
  add_naca_centres(sketch, m, r.inputs.number("e_rel"), r.el, 112);

  add_text(sketch, {935, 425},
           "x1/c=" + fixed(r.inputs.number("x_front"), 3) + ", x2/c=" + fixed(r.inputs.number("x_rear"), 3) +
               "  |  l_box,char=" + fixed(r.l_box_char, 3) + " m  |  \u0100_cell=" + fixed(r.geom.Abar, 6),
           colours::muted, ui_font(8));
  std::vector<std::string> results = stiffness_speed_mass_lines(r, "=");
  results.insert(results.begin(), "Rezultati:");
  add_text_list(sketch, {770, 475}, 28, results, "white");
  return sketch;
}

GraphicsPage naca_box_graphics_page(const NacaBoxResults& r) {
  drawing::Sketch sketch = naca_box_sketch(r);
  drawing::Sketch narrow = stacked_sketch(sketch, 720);
  return {std::move(sketch), corrected_speed_summary(r), std::move(narrow)};
}

}  // namespace orvanta
