#include "orvanta/presentation/drawings/full_naca_graphics.h"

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

using sketch_parts::add_centre_note;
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

void add_dimensions(Sketch& sketch, const FullNacaResults& r, const NacaSectionMapping& m) {
  const double chord_end = m.sx + m.scale;
  add_double_arrow(sketch, {m.sx, m.chord_y + 55}, {chord_end, m.chord_y + 55}, "white");
  add_text(sketch, {m.sx + m.scale / 2, m.chord_y + 80}, "l_char = " + fixed(r.l_char, 3) + " m", "white",
           ui_font(9, true));
  const double x = chord_end + 35;
  add_double_arrow(sketch, {x, m.sy}, {x, m.sy + m.height}, "white");
  add_text(sketch, {chord_end + 66, m.sy + m.height / 2}, "h = " + fixed(r.h_char, 3) + " m", "white", ui_font(9, true),
           90);
}

}  // namespace

NacaSectionMapping full_naca_section_mapping(const FullNacaResults& r) {
  // 305 px from x 770: the height dimension's text stays inside the frame.
  return naca_section_mapping(closed_contour(r.geom.upper, r.geom.lower), 305, 185, 770, 250);
}

drawing::Sketch full_naca_sketch(const FullNacaResults& r) {
  if (!(r.l_char > 0.0)) throw InputError("Tetiva u karakterističnom preseku mora biti pozitivna.");
  const std::string& code = r.inputs.text("naca_code");
  Sketch sketch{1180, 760, colours::output, {}};
  add_text(sketch, {590, 30}, "Grafički prikaz - NACA " + code + " aeroprofil i trapezno krilo", "white",
           ui_font(14, true));
  const Planform planform =
      add_planform(sketch, {90, 95}, planform_width_before(90, planform_right, naca_planform_labels_room), 450, r);
  add_char_section(sketch, planform, r, naca_char_section_style);

  add_naca_section_frame(sketch, {735, 85}, {1155, 415}, {945, 105},
                         "Puni poprečni presek - NACA " + code + " (stvarna razmera)");
  const NacaSectionMapping m = full_naca_section_mapping(r);
  drawing::PolygonShape contour;
  contour.points = naca_mapped(m, closed_contour(r.geom.upper, r.geom.lower));
  contour.fill = colours::royal_blue;
  contour.outline = "white";
  contour.width = 2;
  sketch.add(contour);
  add_dimensions(sketch, r, m);

  const NacaCentres centres = add_naca_centres(sketch, m, r.inputs.number("e_rel"), r.el, 105);
  // Below the lower surface of a thick profile and above the chord's dimension.
  add_centre_note(sketch, centres.x_ac, m.chord_y + 28, "x_AC=0.25c", colours::light_red);
  add_centre_note(sketch, centres.x_sc, m.chord_y + 43, "x_SC=x_AC+e * c", colours::teal);

  add_text(sketch, {945, 393},
           "Skala preseka: " + fixed(m.scale / r.l_char, 1) + " px/m  |  h/l = " + fixed(r.h_rel, 5), colours::muted,
           ui_font(8));
  std::vector<std::string> results = {"Rezultati:", "\u0100 = " + fixed(r.Abar, 6), "h/c = " + fixed(r.h_rel, 5)};
  for (std::string& line : stiffness_speed_mass_lines(r, " = ")) results.push_back(std::move(line));
  add_text_list(sketch, {780, 440}, 28, results, "white");
  return sketch;
}

GraphicsPage full_naca_graphics_page(const FullNacaResults& r) {
  drawing::Sketch sketch = full_naca_sketch(r);
  drawing::Sketch narrow = stacked_sketch(sketch, 735);
  return {std::move(sketch), corrected_speed_summary(r), std::move(narrow)};
}

}  // namespace orvanta
