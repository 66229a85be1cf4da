#include "orvanta/presentation/drawings/solid_rect_graphics.h"

#include <algorithm>

#include "common/numtext/numtext.h"
#include "orvanta/model/input_error.h"
#include "orvanta/presentation/drawings/sketch_parts.h"
#include "orvanta/presentation/drawings/speed_summary.h"
#include "orvanta/presentation/drawings/stacked_sketch.h"
#include "orvanta/presentation/palette.h"

namespace orvanta {

using sketch_parts::add_char_section;
using sketch_parts::add_double_arrow;
using sketch_parts::add_planform;
using sketch_parts::add_rect;
using sketch_parts::add_section_centres;
using sketch_parts::add_text;
using sketch_parts::add_text_list;
using sketch_parts::centred_section_box;
using sketch_parts::half_span_labels_room;
using sketch_parts::Planform;
using sketch_parts::planform_right;
using sketch_parts::planform_width_before;
using sketch_parts::section_scale;
using sketch_parts::SectionBox;
using sketch_parts::Sketch;
using sketch_parts::stiffness_speed_mass_lines;
using sketch_parts::ui_font;

namespace {

using numtext::fixed;

constexpr const char* dimension_colour = colours::mist;

void require_positive_chord(double l_char) {
  if (!(l_char > 0.0)) throw InputError("Tetiva u karakterističnom preseku mora biti pozitivna.");
}

void add_half_span(Sketch& sketch, const Planform& p, const SolidRectResults& r) {
  const double x = half_span_at(p, r).x;
  const double tip_y = p.origin.y + r.half_span * p.scale;
  add_double_arrow(sketch, {x, p.origin.y}, {x, tip_y}, dimension_colour);
  add_text(sketch, {x + 40, (p.origin.y + tip_y) / 2}, "b/2=" + fixed(r.half_span, 3) + " m", dimension_colour,
           ui_font(10, true), 90);
}

constexpr double section_frame_top = 90;

SectionBox add_section(Sketch& sketch, const SolidRectResults& r, double scale) {
  const SectionBox box = centred_section_box(r.l_char * scale, r.h_char * scale, section_frame_top);
  add_rect(sketch, {box.x1, box.y1}, {box.x2, box.y2}, colours::royal_blue, "white", 3);
  add_section_dimensions(sketch, box, "l_char=" + fixed(r.l_char, 3) + " m", "h=" + fixed(r.h_char, 3) + " m");
  return box;
}

}  // namespace

double solid_rect_section_scale(const SolidRectResults& r) { return section_scale(r.l_char, r.h_char); }

drawing::Sketch solid_rect_sketch(const SolidRectResults& r) {
  require_positive_chord(r.l_char);
  Sketch sketch{1180, 720, colours::output, {}};
  add_text(sketch, {590, 30}, "Grafički prikaz - trapezno krilo i puni pravougaoni presek", colours::royal_blue,
           ui_font(14, true));
  const Planform planform =
      add_planform(sketch, {120, 100}, planform_width_before(120, planform_right, half_span_labels_room), 480, r);
  add_char_section(sketch, planform, r, {"red", "red", 90, "=", half_span_at(planform, r).label_left()});
  add_half_span(sketch, planform, r);

  add_rect(sketch, {740, section_frame_top}, {1150, 410}, "", colours::slate_grey, 2);
  add_text(sketch, {945, 108}, "Puni pravougaoni presek (stvarna razmera)", colours::blue, ui_font(11, true));

  const double scale = solid_rect_section_scale(r);
  const SectionBox box = add_section(sketch, r, scale);
  add_section_centres(sketch, box, r.inputs.number("e_rel"), r.el);
  add_text(sketch, {945, 390}, "Skala preseka: " + fixed(scale, 1) + " px/m  |  h/l = " + fixed(r.h_char / r.l_char, 4),
           colours::steel, ui_font(8));

  std::vector<std::string> results = stiffness_speed_mass_lines(r, "=");
  results.insert(results.begin(), "Rezultati:");
  add_text_list(sketch, {830, 440}, 28, results, dimension_colour);
  return sketch;
}

GraphicsPage solid_rect_graphics_page(const SolidRectResults& r) {
  drawing::Sketch sketch = solid_rect_sketch(r);
  drawing::Sketch narrow = stacked_sketch(sketch, 740);
  return {std::move(sketch), corrected_speed_summary(r), std::move(narrow)};
}

}  // namespace orvanta
