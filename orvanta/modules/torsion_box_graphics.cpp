#include "orvanta/modules/torsion_box_graphics.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/numtext/numtext.h"
#include "orvanta/model/input_error.h"
#include "orvanta/modules/solid_rect_sketch_parts.h"

namespace orvanta {

namespace {

using drawing::Anchor;
using drawing::LineShape;
using drawing::Point;
using drawing::RectShape;
using drawing::Sketch;
using numtext::fixed;
using sketch_parts::add_double_arrow;
using sketch_parts::add_text;
using sketch_parts::ui_font;

constexpr const char* kDimColour = "#e2e8f0";
constexpr double kMinWallPx = 1.5;

double j_char_shown(const TorsionBoxResults& r) { return r.J_coeff * r.l_char * r.l_char * r.l_char; }

void add_line(Sketch& sketch, Point from, Point to, const std::string& colour, double width) {
  LineShape line;
  line.points = {from, to};
  line.colour = colour;
  line.width = width;
  sketch.add(line);
}

void add_rect(Sketch& sketch, Point p1, Point p2, const std::string& fill, const std::string& outline, double width) {
  RectShape rect;
  rect.p1 = p1;
  rect.p2 = p2;
  rect.fill = fill;
  rect.outline = outline;
  rect.width = width;
  sketch.add(rect);
}

// Corners of the planform in pixels.
struct PlanformBox {
  double x0 = 0.0;
  double y0 = 0.0;
  double root_te = 0.0;
  double tip_te = 0.0;
  double tip_y = 0.0;
  double scale = 0.0;
};

PlanformBox draw_planform(Sketch& sketch, const TorsionBoxResults& r) {
  const sketch_parts::Planform planform = sketch_parts::add_planform(sketch, {120, 95}, 720, 500, r);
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
  const double y_c = p.y0 + r.y_char * p.scale;
  const double x_c = p.x0 + r.l_char * p.scale;
  LineShape line;
  line.points = {{p.x0, y_c}, {x_c, y_c}};
  line.colour = "red";
  line.width = 3;
  line.dash = {7, 4};
  sketch.add(line);
  drawing::TextShape label;
  label.at = {x_c + 90, y_c};
  label.text = "y_char = " + fixed(r.y_char, 3) + " m\nl_char = " + fixed(r.l_char, 3) + " m";
  label.colour = "red";
  label.font = ui_font(10, true);
  label.anchor = Anchor::W;
  sketch.add(label);

  const double y_dim = y_c - 24;
  add_double_arrow(sketch, {p.x0, y_dim}, {x_c, y_dim}, "red");
  add_line(sketch, {p.x0, y_dim}, {p.x0, y_c}, "red", 1);
  add_line(sketch, {x_c, y_dim}, {x_c, y_c}, "red", 1);
  add_text(sketch, {(p.x0 + x_c) / 2, y_dim - 15}, "l_char = " + fixed(r.l_char, 3) + " m", "red", ui_font(10, true));
}

// A horizontal chord dimension at y_dim with extension lines to y_edge.
void draw_chord_dimension(Sketch& sketch, double x_from, double x_to, double y_dim, double y_edge,
                          double text_offset, const std::string& text) {
  add_double_arrow(sketch, {x_from, y_dim}, {x_to, y_dim}, kDimColour);
  add_line(sketch, {x_from, y_dim}, {x_from, y_edge}, kDimColour, 1);
  add_line(sketch, {x_to, y_dim}, {x_to, y_edge}, kDimColour, 1);
  add_text(sketch, {(x_from + x_to) / 2, y_dim + text_offset}, text, kDimColour, ui_font(10, true));
}

void draw_planform_dimensions(Sketch& sketch, const PlanformBox& p, const TorsionBoxResults& r) {
  const double x_span = p.root_te + 115;
  add_double_arrow(sketch, {x_span, p.y0}, {x_span, p.tip_y}, kDimColour);
  add_text(sketch, {x_span + 42, (p.y0 + p.tip_y) / 2}, "b/2 = " + fixed(r.half_span, 3) + " m", kDimColour,
           ui_font(10, true), 90);
  draw_chord_dimension(sketch, p.x0, p.root_te, p.y0 - 35, p.y0, -16,
                       "l_s = " + fixed(r.inputs.number("ls"), 3) + " m");
  draw_chord_dimension(sketch, p.x0, p.tip_te, p.tip_y + 35, p.tip_y, 17,
                       "l_n = " + fixed(r.inputs.number("ln"), 3) + " m");
}

// The box section in pixels.
struct SectionBox {
  double q = 0.0;
  double x1 = 0.0;
  double x2 = 0.0;
  double y1 = 0.0;
  double y2 = 0.0;
  double width() const { return x2 - x1; }
  double mid_x() const { return (x1 + x2) / 2; }
  double mid_y() const { return (y1 + y2) / 2; }
};

SectionBox section_box(const TorsionBoxResults& r) {
  SectionBox box;
  box.q = torsion_box_section_scale(r);
  const double w = r.l_box_char * box.q;
  const double h = r.h_char * box.q;
  box.x1 = 790 + (310 - w) / 2;
  box.x2 = box.x1 + w;
  box.y1 = 235 - h / 2;
  box.y2 = box.y1 + h;
  return box;
}

void draw_box_walls(Sketch& sketch, const SectionBox& b, const TorsionBoxResults& r) {
  auto wall_px = [&](const char* key) { return std::max(r.inputs.number(key) * b.q, kMinWallPx); };
  add_rect(sketch, {b.x1, b.y1}, {b.x2, b.y2}, "#1e3a8a", "#93c5fd", 2);
  add_rect(sketch, {b.x1 + wall_px("t1"), b.y1 + wall_px("t2")}, {b.x2 - wall_px("t3"), b.y2 - wall_px("t4")},
           "#0b1220", "#93c5fd", 1);

  const auto label = [&](const char* key) { return std::string(key) + "=" + fixed(r.inputs.number(key), 4) + " m"; };
  const drawing::Font font = ui_font(8, true);
  add_text(sketch, {b.x1 - 22, b.mid_y()}, label("t1"), "#fca5a5", font, 90);
  add_text(sketch, {b.mid_x(), b.y1 - 18}, label("t2"), "#fca5a5", font);
  add_text(sketch, {b.x2 + 22, b.mid_y()}, label("t3"), "#fca5a5", font, 90);
  add_text(sketch, {b.mid_x(), b.y2 + 18}, label("t4"), "#fca5a5", font);
}

void draw_box_dimensions(Sketch& sketch, const SectionBox& b, const TorsionBoxResults& r) {
  add_double_arrow(sketch, {b.x1, b.y2 + 42}, {b.x2, b.y2 + 42}, kDimColour);
  add_text(sketch, {b.mid_x(), b.y2 + 62}, "l_box,char = " + fixed(r.l_box_char, 3) + " m", kDimColour,
           ui_font(9, true));
  add_double_arrow(sketch, {b.x2 + 48, b.y1}, {b.x2 + 48, b.y2}, kDimColour);
  add_text(sketch, {b.x2 + 82, b.mid_y()}, "h = hbar * l = " + fixed(r.h_char, 3) + " m", kDimColour,
           ui_font(9, true), 90);
}

void draw_centres(Sketch& sketch, const SectionBox& b, const TorsionBoxResults& r) {
  const double e_rel = r.inputs.number("e_rel");
  const double x_ac = b.x1 + 0.25 * b.width();
  const double x_sc = b.x1 + (0.25 + e_rel) * b.width();
  sketch_parts::add_centre_mark(sketch, x_sc, b.y1 - 10, b.y2 + 10, b.mid_y(), b.y1 - 22, "SC", "#0f766e");
  sketch_parts::add_centre_mark(sketch, x_ac, b.y1 - 10, b.y2 + 10, b.mid_y(), b.y1 - 22, "AC", "#dc2626");

  const double y_off = b.y2 + 86;
  add_double_arrow(sketch, {x_sc, y_off}, {x_ac, y_off}, "#f87171");
  add_text(sketch, {(x_sc + x_ac) / 2, y_off + 14}, "e * l = " + fixed(r.el, 4) + " m", "#f87171", ui_font(8, true));
  add_text(sketch, {x_ac, b.mid_y() + 20}, "x_AC=0.25 * l", "#f87171", ui_font(7, true));
  add_text(sketch, {x_sc, b.mid_y() + 38}, "x_SC=x_AC+e * l", "#5eead4", ui_font(7, true));
}

void draw_section(Sketch& sketch, const TorsionBoxResults& r) {
  add_rect(sketch, {740, 80}, {1150, 400}, "", "#64748b", 2);
  add_text(sketch, {945, 98}, "Poprečni presek - Torziona kutija (stvarna razmera)", "#60a5fa", ui_font(11, true));
  const SectionBox box = section_box(r);
  draw_box_walls(sketch, box, r);
  draw_box_dimensions(sketch, box, r);
  draw_centres(sketch, box, r);
  add_text(sketch, {945, 380},
           "Skala preseka: " + fixed(box.q, 1) + " px/m  |  h/l = " + fixed(r.h_char / r.l_char, 4), "#94a3b8",
           ui_font(8));
}

void draw_value_box(Sketch& sketch, const TorsionBoxResults& r) {
  add_rect(sketch, {740, 420}, {1150, 660}, "", "#94a3b8", 2);
  const std::vector<std::string> lines = {
      "Trenutne vrednosti:",
      "S = " + fixed(r.inputs.number("S"), 4) + " m^2",
      "b = " + fixed(r.inputs.number("b"), 4) + " m",
      "eta = " + fixed(r.inputs.number("eta"), 3),
      "hbar = " + fixed(r.inputs.number("kh"), 4) + "; h_char = " + fixed(r.h_char, 4) + " m",
      "J_char = " + numtext::exponent(j_char_shown(r), 4) + " m^4",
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

double torsion_box_section_scale(const TorsionBoxResults& r) {
  return std::min(310 / std::max(r.l_box_char, 1e-9), 175 / std::max(r.h_char, 1e-9));
}

Sketch torsion_box_graphics(const TorsionBoxResults& r) {
  if (!(r.l_char > 0)) throw InputError("Tetiva u karakterističnom preseku mora biti pozitivna.");
  Sketch sketch;
  sketch.width = kGraphicsWidth;
  sketch.height = kGraphicsHeight;
  sketch.background = "#0b1220";
  add_text(sketch, {590, 30}, "Grafički prikaz trapeznog krila - tankozidna Torziona kutija", "#1d4ed8",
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
      line("V_D (sa korekcijom) = " + fixed(r.V_div_corr, 3) + " m/s  (" + fixed(r.V_div_corr_kmh, 1) + " km/h)",
           true, "red"),
      line("Cthetatheta = " + fixed(r.C_theta_theta, 2) + " N * m/rad"),
      line("Cthetatheta,korr = " + fixed(r.C_theta_theta_corr, 2) + " N * m/rad"),
      line("J_char = " + fixed(j_char_shown(r), 10) + " m^4"),
      line("l_char = " + fixed(r.l_char, 3) + " m"),
      line("l_box,char = " + fixed(r.l_box_char, 3) + " m"),
      line("e * l = " + fixed(r.el, 4) + " m"),
      line("Masa krila = " + fixed(r.mass_wing, 3) + " kg", true, "darkblue"),
  };
}

}  // namespace orvanta
