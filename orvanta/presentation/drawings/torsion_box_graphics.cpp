#include "orvanta/presentation/drawings/torsion_box_graphics.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/numtext/numtext.h"
#include "orvanta/model/input_error.h"
#include "orvanta/presentation/drawings/sketch_parts.h"
#include "orvanta/presentation/drawings/stacked_sketch.h"
#include "orvanta/presentation/palette.h"

namespace orvanta {

using sketch_parts::add_char_section;
using sketch_parts::add_double_arrow;
using sketch_parts::add_line;
using sketch_parts::add_rect;
using sketch_parts::add_text;
using sketch_parts::centred_section_box;
using sketch_parts::half_span_at;
using sketch_parts::half_span_labels_room;
using sketch_parts::Planform;
using sketch_parts::planform_right;
using sketch_parts::planform_width_before;
using sketch_parts::section_scale;
using sketch_parts::SectionBox;
using sketch_parts::Sketch;
using sketch_parts::ui_font;

namespace {

using numtext::fixed;

constexpr const char* kDimColour = colours::mist;
constexpr double kMinWallPx = 1.5;

// Corners of the planform in pixels.
struct PlanformBox {
  double x0 = 0.0;
  double y0 = 0.0;
  double root_te = 0.0;
  double tip_te = 0.0;
  double tip_y = 0.0;
  double scale = 0.0;
};

// The leading edge leaves room on its left for the characteristic chord's label.
constexpr double planform_left = 135;

PlanformBox draw_planform(Sketch& sketch, const TorsionBoxResults& r) {
  const sketch_parts::Planform planform = sketch_parts::add_planform(
      sketch, {planform_left, 95}, planform_width_before(planform_left, planform_right, half_span_labels_room), 500, r);
  PlanformBox box;
  box.x0 = planform.origin.x;
  box.y0 = planform.origin.y;
  box.scale = planform.scale;
  box.root_te = box.x0 + r.inputs.number("ls") * box.scale;
  box.tip_te = box.x0 + r.inputs.number("ln") * box.scale;
  box.tip_y = box.y0 + r.half_span * box.scale;
  add_text(sketch, {box.x0 - 45, box.y0}, "koren", kDimColour, ui_font(10));
  add_text(sketch, {box.x0 - 35, box.tip_y}, "vrh", kDimColour, ui_font(10));
  return box;
}

void draw_char_section(Sketch& sketch, const PlanformBox& p, const TorsionBoxResults& r) {
  const Planform planform{{p.x0, p.y0}, p.scale};
  add_char_section(sketch, planform, r, {"red", "red", 90, " = ", half_span_at(planform, r).label_left()});
  const double y_c = p.y0 + r.y_char * p.scale;
  const double x_c = p.x0 + r.l_char * p.scale;
  const double y_dim = y_c - 24;
  add_double_arrow(sketch, {p.x0, y_dim}, {x_c, y_dim}, "red");
  add_line(sketch, {p.x0, y_dim}, {p.x0, y_c}, "red", 1);
  add_line(sketch, {x_c, y_dim}, {x_c, y_c}, "red", 1);
  // Level with its arrow, left of the leading edge: a chord narrower than the
  // text would put the text across the planform's edges.
  drawing::TextShape label;
  label.at = {p.x0 - 8, y_dim};
  label.text = "l_char = " + fixed(r.l_char, 3) + " m";
  label.colour = "red";
  label.font = ui_font(10, true);
  label.anchor = drawing::Anchor::E;
  sketch.add(label);
}

// A horizontal chord dimension at y_dim with extension lines to y_edge.
void draw_chord_dimension(Sketch& sketch, double x_from, double x_to, double y_dim, double y_edge, double text_offset,
                          const std::string& text) {
  add_double_arrow(sketch, {x_from, y_dim}, {x_to, y_dim}, kDimColour);
  add_line(sketch, {x_from, y_dim}, {x_from, y_edge}, kDimColour, 1);
  add_line(sketch, {x_to, y_dim}, {x_to, y_edge}, kDimColour, 1);
  add_text(sketch, {(x_from + x_to) / 2, y_dim + text_offset}, text, kDimColour, ui_font(10, true));
}

void draw_planform_dimensions(Sketch& sketch, const PlanformBox& p, const TorsionBoxResults& r) {
  const double x_span = half_span_at({{p.x0, p.y0}, p.scale}, r).x;
  add_double_arrow(sketch, {x_span, p.y0}, {x_span, p.tip_y}, kDimColour);
  add_text(sketch, {x_span + 42, (p.y0 + p.tip_y) / 2}, "b/2 = " + fixed(r.half_span, 3) + " m", kDimColour,
           ui_font(10, true), 90);
  draw_chord_dimension(sketch, p.x0, p.root_te, p.y0 - 35, p.y0, -16,
                       "l_s = " + fixed(r.inputs.number("ls"), 3) + " m");
  draw_chord_dimension(sketch, p.x0, p.tip_te, p.tip_y + 35, p.tip_y, 17,
                       "l_n = " + fixed(r.inputs.number("ln"), 3) + " m");
}

constexpr double section_frame_top = 80;

SectionBox section_box(const TorsionBoxResults& r, double q) {
  return centred_section_box(r.l_box_char * q, r.h_char * q, section_frame_top);
}

void draw_box_walls(Sketch& sketch, const SectionBox& b, double q, const TorsionBoxResults& r) {
  auto wall_px = [&](const char* key) { return std::max(r.inputs.number(key) * q, kMinWallPx); };
  add_rect(sketch, {b.x1, b.y1}, {b.x2, b.y2}, colours::dark_blue, colours::sky_blue, 2);
  add_rect(sketch, {b.x1 + wall_px("t1"), b.y1 + wall_px("t2")}, {b.x2 - wall_px("t3"), b.y2 - wall_px("t4")},
           colours::output, colours::sky_blue, 1);

  const auto label = [&](const char* key) { return std::string(key) + "=" + fixed(r.inputs.number(key), 4) + " m"; };
  const drawing::Font font = ui_font(8, true);
  add_text(sketch, {b.x1 - 22, b.mid_y()}, label("t1"), "#fca5a5", font, 90);
  // Above the AC and SC labels, which may stand at the middle of the box.
  add_text(sketch, {b.mid_x(), b.y1 - 40}, label("t2"), "#fca5a5", font);
  add_text(sketch, {b.x2 + 22, b.mid_y()}, label("t3"), "#fca5a5", font, 90);
  add_text(sketch, {b.mid_x(), b.y2 + 18}, label("t4"), "#fca5a5", font);
}

void draw_section(Sketch& sketch, const TorsionBoxResults& r) {
  add_rect(sketch, {740, section_frame_top}, {1150, 400}, "", colours::slate_grey, 2);
  add_text(sketch, {945, 98}, "Poprečni presek - Torziona kutija (stvarna razmera)", colours::blue, ui_font(11, true));
  const double q = torsion_box_section_scale(r);
  const SectionBox box = section_box(r, q);
  draw_box_walls(sketch, box, q, r);
  add_section_dimensions(sketch, box, "l_box,char = " + fixed(r.l_box_char, 3) + " m",
                         "h = hbar * l = " + fixed(r.h_char, 3) + " m");
  add_section_centres(sketch, box, r.inputs.number("e_rel"), r.el);
  add_text(sketch, {945, 380}, "Skala preseka: " + fixed(q, 1) + " px/m  |  h/l = " + fixed(r.h_char / r.l_char, 4),
           colours::steel, ui_font(8));
}

void draw_value_box(Sketch& sketch, const TorsionBoxResults& r) {
  add_rect(sketch, {740, 420}, {1150, 660}, "", colours::steel, 2);
  const std::vector<std::string> lines = {
      "Trenutne vrednosti:",
      "S = " + fixed(r.inputs.number("S"), 4) + " m^2",
      "b = " + fixed(r.inputs.number("b"), 4) + " m",
      "eta = " + fixed(r.inputs.number("eta"), 3),
      "hbar = " + fixed(r.inputs.number("kh"), 4) + "; h_char = " + fixed(r.h_char, 4) + " m",
      "J_char = " + numtext::exponent(r.J_char, 4) + " m^4",
      "Cthetatheta = " + numtext::exponent(r.C_theta_theta, 3) + " N * m/rad",
      "V_D,korr = " + fixed(r.V_div_corr, 3) + " m/s",
      "m = " + fixed(r.mass_wing, 3) + " kg",
  };
  sketch_parts::add_text_list(sketch, {754, 440}, 26, lines, kDimColour);
}

PageLine line(std::string text, bool bold = false, std::string colour = "black", int size = 10) {
  return PageLine{std::move(text), bold, std::move(colour), 2, size};
}

}  // namespace

double torsion_box_section_scale(const TorsionBoxResults& r) { return section_scale(r.l_box_char, r.h_char); }

Sketch torsion_box_sketch(const TorsionBoxResults& r) {
  if (!(r.l_char > 0)) throw InputError("Tetiva u karakterističnom preseku mora biti pozitivna.");
  Sketch sketch;
  sketch.width = kGraphicsWidth;
  sketch.height = kGraphicsHeight;
  sketch.background = colours::output;
  add_text(sketch, {590, 30}, "Grafički prikaz trapeznog krila - tankozidna Torziona kutija", colours::royal_blue,
           ui_font(14, true));
  const PlanformBox planform = draw_planform(sketch, r);
  draw_char_section(sketch, planform, r);
  draw_planform_dimensions(sketch, planform, r);
  draw_section(sketch, r);
  draw_value_box(sketch, r);
  return sketch;
}

Page torsion_box_graphics_lines(const TorsionBoxResults& r) {
  return {
      line(""),
      line("REZULTAT PRORAČUNA", true, "darkblue", 11),
      line("V_D (bez korekcije) = " + fixed(r.V_div, 3) + " m/s  (" + fixed(r.V_div_kmh, 1) + " km/h)", true,
           "darkblue"),
      line("V_D (sa korekcijom) = " + fixed(r.V_div_corr, 3) + " m/s  (" + fixed(r.V_div_corr_kmh, 1) + " km/h)", true,
           "red"),
      line("Cthetatheta = " + fixed(r.C_theta_theta, 2) + " N * m/rad"),
      line("Cthetatheta,korr = " + fixed(r.C_theta_theta_corr, 2) + " N * m/rad"),
      line("J_char = " + fixed(r.J_char, 10) + " m^4"),
      line("l_char = " + fixed(r.l_char, 3) + " m"),
      line("l_box,char = " + fixed(r.l_box_char, 3) + " m"),
      line("e * l = " + fixed(r.el, 4) + " m"),
      line("Masa krila = " + fixed(r.mass_wing, 3) + " kg", true, "darkblue"),
  };
}

GraphicsPage torsion_box_graphics_page(const TorsionBoxResults& r) {
  drawing::Sketch sketch = torsion_box_sketch(r);
  drawing::Sketch narrow = stacked_sketch(sketch, 740);
  return {std::move(sketch), torsion_box_graphics_lines(r), std::move(narrow)};
}

}  // namespace orvanta
