#include "orvanta/modules/solid_rect_graphics.h"

#include <algorithm>
#include <cmath>

#include "common/numtext/numtext.h"
#include "orvanta/model/input_error.h"
#include "orvanta/modules/solid_rect_sketch_parts.h"

namespace orvanta {
namespace {

using namespace sketch_parts;
using numtext::fixed;

constexpr const char* dimension_colour = "#e2e8f0";

void require_positive_chord(double l_char) {
  if (!(l_char > 0.0)) throw InputError("Tetiva u karakterističnom preseku mora biti pozitivna.");
}

struct SectionBox {
  double x1, y1, x2, y2;
  double width() const { return x2 - x1; }
  double mid_y() const { return (y1 + y2) / 2; }
};

void add_half_span(Sketch& sketch, const Planform& p, const SolidRectResults& r) {
  const double x = p.origin.x + r.inputs.number("ls") * p.scale + 115;
  const double tip_y = p.origin.y + r.half_span * p.scale;
  add_double_arrow(sketch, {x, p.origin.y}, {x, tip_y}, dimension_colour);
  add_text(sketch, {x + 40, (p.origin.y + tip_y) / 2}, "b/2=" + fixed(r.half_span, 3) + " m", dimension_colour,
           ui_font(10, true), 90);
}

SectionBox add_section(Sketch& sketch, const SolidRectResults& r, double scale) {
  const double h_char = r.inputs.number("kh") * r.l_char;
  const double w = r.l_char * scale;
  const double h = h_char * scale;
  const double x1 = 790 + (310 - w) / 2;
  const double y1 = 245 - h / 2;
  const SectionBox box{x1, y1, x1 + w, y1 + h};
  drawing::RectShape rect;
  rect.p1 = {box.x1, box.y1};
  rect.p2 = {box.x2, box.y2};
  rect.fill = "#1d4ed8";
  rect.outline = "white";
  rect.width = 3;
  sketch.add(rect);
  add_double_arrow(sketch, {box.x1, box.y2 + 42}, {box.x2, box.y2 + 42}, dimension_colour);
  add_text(sketch, {(box.x1 + box.x2) / 2, box.y2 + 62}, "l_char=" + fixed(r.l_char, 3) + " m", dimension_colour,
           ui_font(9, true));
  add_double_arrow(sketch, {box.x2 + 48, box.y1}, {box.x2 + 48, box.y2}, dimension_colour);
  add_text(sketch, {box.x2 + 82, box.mid_y()}, "h=" + fixed(h_char, 3) + " m", dimension_colour, ui_font(9, true),
           90);
  return box;
}

void add_centres(Sketch& sketch, const SolidRectResults& r, const SectionBox& box) {
  const double x_ac = box.x1 + 0.25 * box.width();
  const double x_sc = box.x1 + (0.25 + r.inputs.number("e_rel")) * box.width();
  const double cy = box.mid_y();
  add_centre_mark(sketch, x_sc, box.y1 - 10, box.y2 + 10, cy, box.y1 - 22, "SC", "#0f766e");
  add_centre_mark(sketch, x_ac, box.y1 - 10, box.y2 + 10, cy, box.y1 - 22, "AC", "#dc2626");
  const double arm_y = box.y2 + 86;
  add_double_arrow(sketch, {x_sc, arm_y}, {x_ac, arm_y}, "#f87171");
  add_text(sketch, {(x_sc + x_ac) / 2, arm_y + 14}, "e * l = " + fixed(r.el, 4) + " m", "#f87171",
           ui_font(8, true));
  add_text(sketch, {x_ac, cy + 20}, "x_AC=0.25 * l", "#f87171", ui_font(7, true));
  add_text(sketch, {x_sc, cy + 38}, "x_SC=x_AC+e * l", "#5eead4", ui_font(7, true));
}

}  // namespace

double solid_rect_section_scale(const SolidRectResults& r) {
  const double h_char = r.inputs.number("kh") * r.l_char;
  return std::min(310 / std::max(r.l_char, 1e-9), 175 / std::max(h_char, 1e-9));
}

drawing::Sketch solid_rect_graphics(const SolidRectResults& r) {
  require_positive_chord(r.l_char);
  Sketch sketch{1180, 720, "#0b1220", {}};
  add_text(sketch, {590, 30}, "Grafički prikaz - trapezno krilo i puni pravougaoni presek", "#1d4ed8",
           ui_font(14, true));
  const Planform planform = add_planform(sketch, {120, 100}, 720, 480, r);
  add_char_section(sketch, planform, r, {"red", "red", 90});
  add_half_span(sketch, planform, r);

  drawing::RectShape frame;
  frame.p1 = {740, 90};
  frame.p2 = {1150, 410};
  frame.outline = "#64748b";
  frame.width = 2;
  sketch.add(frame);
  add_text(sketch, {945, 108}, "Puni pravougaoni presek (stvarna razmera)", "#60a5fa", ui_font(11, true));

  const double scale = solid_rect_section_scale(r);
  const SectionBox box = add_section(sketch, r, scale);
  add_centres(sketch, r, box);
  const double h_over_l = r.inputs.number("kh") * r.l_char / r.l_char;
  add_text(sketch, {945, 390}, "Skala preseka: " + fixed(scale, 1) + " px/m  |  h/l = " + fixed(h_over_l, 4),
           "#94a3b8", ui_font(8));

  const double l4 = std::pow(r.l_char, 4);
  add_text_list(sketch, {830, 440}, 28,
                {"Rezultati:", "J_char=" + numtext::exponent(r.J_coeff * l4, 4) + " m^4",
                 "Cthetatheta=" + numtext::exponent(r.C_theta_theta, 3) + " N * m/rad",
                 "V_D,korr=" + fixed(r.V_div_corr, 3) + " m/s", "m=" + fixed(r.mass_wing, 3) + " kg"},
                dimension_colour);
  return sketch;
}

Page corrected_speed_summary(const CommonResults& r) {
  return {PageLine{},
          PageLine{"V_D sa korekcijom = " + fixed(r.V_div_corr, 3) + " m/s (" + fixed(r.V_div_corr_kmh, 1) + " km/h)",
                   true, "red"}};
}

}  // namespace orvanta
