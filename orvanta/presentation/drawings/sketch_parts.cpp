#include "orvanta/presentation/drawings/sketch_parts.h"

#include <algorithm>
#include <utility>

#include "common/numtext/numtext.h"
#include "orvanta/presentation/palette.h"

namespace orvanta::sketch_parts {

drawing::Font ui_font(double size, bool bold) {
  drawing::Font font;
  font.size = size;
  font.bold = bold;
  return font;
}

Planform add_planform(Sketch& sketch, Point origin, double usable_w, double usable_h, const CommonResults& r) {
  const double ls = r.inputs.number("ls");
  const double ln = r.inputs.number("ln");
  const double half = r.half_span;
  // A section beyond the tip (eta > 1) lies on the extended edges: they are drawn too.
  const double reach = std::max(half, r.y_char);
  const double s = std::min(usable_w / std::max(ls, 1e-9), usable_h / std::max(reach, 1e-9));
  drawing::PolygonShape wing;
  wing.points = {
      origin, {origin.x + ls * s, origin.y}, {origin.x + ln * s, origin.y + half * s}, {origin.x, origin.y + half * s}};
  wing.fill = colours::dark_blue;
  wing.outline = colours::sky_blue;
  wing.width = 3;
  sketch.add(wing);
  if (r.y_char > half) {
    const double tip_y = origin.y + half * s;
    const double section_y = origin.y + r.y_char * s;
    for (const auto& [from_x, to_x] : {std::pair{0.0, 0.0}, std::pair{ln, r.l_char}}) {
      drawing::LineShape edge;
      edge.points = {{origin.x + from_x * s, tip_y}, {origin.x + to_x * s, section_y}};
      edge.colour = colours::sky_blue;
      edge.width = 1;
      edge.dash = {4, 4};
      sketch.add(edge);
    }
  }
  return {origin, s};
}

void add_char_section(Sketch& sketch, const Planform& planform, const CommonResults& r, const CharSectionStyle& style) {
  const double y = planform.origin.y + r.y_char * planform.scale;
  const double x_end = planform.origin.x + r.l_char * planform.scale;
  drawing::LineShape line;
  line.points = {{planform.origin.x, y}, {x_end, y}};
  line.colour = style.line_colour;
  line.width = 3;
  line.dash = {7, 4};
  sketch.add(line);
  drawing::TextShape label;
  label.at = {style.label_left > 0 ? style.label_left : x_end + style.text_offset, y};
  label.text = "y_char" + style.equals + numtext::fixed(r.y_char, 3) + " m\nl_char" + style.equals +
               numtext::fixed(r.l_char, 3) + " m";
  label.colour = style.text_colour;
  label.font = ui_font(10, true);
  label.anchor = drawing::Anchor::W;
  sketch.add(label);
}

void add_double_arrow(Sketch& sketch, Point from, Point to, const std::string& colour) {
  drawing::LineShape arrow;
  arrow.points = {from, to};
  arrow.colour = colour;
  arrow.width = 2;
  arrow.arrow = drawing::Arrow::Both;
  sketch.add(arrow);
}

void add_line(Sketch& sketch, Point from, Point to, const std::string& colour, double width) {
  drawing::LineShape line;
  line.points = {from, to};
  line.colour = colour;
  line.width = width;
  sketch.add(line);
}

void add_rect(Sketch& sketch, Point p1, Point p2, const std::string& fill, const std::string& outline, double width) {
  drawing::RectShape rect;
  rect.p1 = p1;
  rect.p2 = p2;
  rect.fill = fill;
  rect.outline = outline;
  rect.width = width;
  sketch.add(rect);
}

void add_text(Sketch& sketch, Point at, std::string text, const std::string& colour, drawing::Font font, double angle) {
  drawing::TextShape shape;
  shape.at = at;
  shape.text = std::move(text);
  shape.colour = colour;
  shape.font = font;
  shape.angle = angle;
  sketch.add(shape);
}

void add_centre_mark(Sketch& sketch, double x, double top, double bottom, double dot_y, double label_y,
                     const std::string& label, const std::string& colour) {
  drawing::LineShape line;
  line.points = {{x, top}, {x, bottom}};
  line.colour = colour;
  line.width = 2;
  line.dash = {4, 3};
  sketch.add(line);
  drawing::OvalShape dot;
  dot.p1 = {x - 4, dot_y - 4};
  dot.p2 = {x + 4, dot_y + 4};
  dot.fill = colour;
  dot.outline = colour;
  sketch.add(dot);
  add_text(sketch, {x, label_y}, label, colour, ui_font(8, true));
}

HalfSpanDimension half_span_at(const Planform& planform, const CommonResults& r) {
  return {planform.origin.x + r.inputs.number("ls") * planform.scale + 115};
}

namespace {

// The room's left edge and the top of its band below the frame's top.
constexpr double section_left = 772;
constexpr double section_band_top = 76;

}  // namespace

double section_scale(double width_m, double height_m) {
  return std::min(section_width / std::max(width_m, 1e-9), section_height / std::max(height_m, 1e-9));
}

SectionBox centred_section_box(double w, double h, double frame_top) {
  const double x1 = section_left + (section_width - w) / 2;
  const double y1 = frame_top + section_band_top + (section_height - h) / 2;
  return {x1, y1, x1 + w, y1 + h};
}

// Rows under a rectangular section, down from its lower edge: the lower wall's
// label (18), the notes of AC and SC, the width dimension and its text, the
// arm between the centres and its text.
constexpr double ac_note_drop = 32;
constexpr double sc_note_drop = 47;
constexpr double width_dimension_drop = 62;
constexpr double width_text_drop = 80;
constexpr double arm_drop = 100;

void add_section_dimensions(Sketch& sketch, const SectionBox& box, std::string width_text, std::string height_text) {
  constexpr const char* colour = colours::mist;
  add_double_arrow(sketch, {box.x1, box.y2 + width_dimension_drop}, {box.x2, box.y2 + width_dimension_drop}, colour);
  add_text(sketch, {box.mid_x(), box.y2 + width_text_drop}, std::move(width_text), colour, ui_font(9, true));
  add_double_arrow(sketch, {box.x2 + 48, box.y1}, {box.x2 + 48, box.y2}, colour);
  add_text(sketch, {box.x2 + 64, box.mid_y()}, std::move(height_text), colour, ui_font(9, true), 90);
}

void add_section_centres(Sketch& sketch, const SectionBox& box, double e_rel, double el) {
  const double x_ac = box.x1 + 0.25 * box.width();
  const double x_sc = box.x1 + (0.25 + e_rel) * box.width();
  const double cy = box.mid_y();
  add_centre_mark(sketch, x_sc, box.y1 - 10, box.y2 + 10, cy, box.y1 - 22, "SC", "#0f766e");
  add_centre_mark(sketch, x_ac, box.y1 - 10, box.y2 + 10, cy, box.y1 - 22, "AC", "#dc2626");
  const double arm_y = box.y2 + arm_drop;
  add_double_arrow(sketch, {x_sc, arm_y}, {x_ac, arm_y}, colours::light_red);
  add_text(sketch, {(x_sc + x_ac) / 2, arm_y + 14}, "e * l = " + numtext::fixed(el, 4) + " m", colours::light_red,
           ui_font(8, true));
  add_centre_note(sketch, x_ac, box.y2 + ac_note_drop, "x_AC=0.25 * l", colours::light_red);
  add_centre_note(sketch, x_sc, box.y2 + sc_note_drop, "x_SC=x_AC+e * l", colours::teal);
}

void add_centre_note(Sketch& sketch, double x, double y, std::string text, const std::string& colour) {
  drawing::TextShape note;
  note.at = {x - 4, y};
  note.text = std::move(text);
  note.colour = colour;
  note.font = ui_font(8, true);
  note.anchor = drawing::Anchor::E;
  sketch.add(note);
}

std::vector<std::string> stiffness_speed_mass_lines(const CommonResults& r, const std::string& equals) {
  return {"J_char" + equals + numtext::exponent(r.J_char, 4) + " m^4",
          "Cthetatheta" + equals + numtext::exponent(r.C_theta_theta, 3) + " N * m/rad",
          "V_D,korr" + equals + numtext::fixed(r.V_div_corr, 3) + " m/s",
          "m" + equals + numtext::fixed(r.mass_wing, 3) + " kg"};
}

void add_text_list(Sketch& sketch, Point first, double step, const std::vector<std::string>& lines,
                   const std::string& colour) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    drawing::TextShape shape;
    shape.at = {first.x, first.y + step * static_cast<double>(i)};
    shape.text = lines[i];
    shape.colour = colour;
    shape.font = ui_font(10, i == 0);
    shape.anchor = drawing::Anchor::W;
    sketch.add(shape);
  }
}

}  // namespace orvanta::sketch_parts
