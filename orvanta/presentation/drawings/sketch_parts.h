#pragma once
// Pieces of the solid-section drawing that the NACA drawings reuse: the planform,
// the characteristic section, dimension arrows, centre marks and text lists.
#include <string>
#include <vector>

#include "orvanta/drawing_engine/sketch.h"
#include "orvanta/model/section_results.h"

namespace orvanta::sketch_parts {

using drawing::Point;
using drawing::Sketch;

drawing::Font ui_font(double size, bool bold = false);

// Planform seen from above: root at the top, straight leading edge on the left.
struct Planform {
  Point origin;
  double scale = 0.0;  // pixels per metre
};

// One scale for both directions so the wing fits usable_w x usable_h.
Planform add_planform(Sketch& sketch, Point origin, double usable_w, double usable_h, const CommonResults& r);

struct CharSectionStyle {
  std::string line_colour;
  std::string text_colour;
  double text_offset = 0.0;  // from the line's right end
  std::string equals = "=";  // between a name and its value in the label
  double label_left = 0.0;   // where set, the label's left end instead
};

// Room a planform leaves on its right for the labels beside it: its root
// chord may reach no further than `right` less `room`.
inline double planform_width_before(double origin_x, double right, double room) { return right - room - origin_x; }

// The planform's part of a page ends here, so it is whole in the stacked layout.
inline constexpr double planform_right = 630;

// A half-span dimension: its arrow 115 px behind the root's trailing edge and
// its rotated text some 40 px further; the characteristic section's label
// goes right of both, so no label lies on the arrow.
struct HalfSpanDimension {
  double x = 0.0;
  double label_left() const { return x + 60; }
};
HalfSpanDimension half_span_at(const Planform& planform, const CommonResults& r);

// What a planform with a half-span dimension needs right of its root chord:
// the arrow's distance, the label's start beyond it and the label itself.
inline constexpr double half_span_labels_room = 115 + 60 + 160;

// Dashed characteristic chord with its "y_char / l_char" text beside it.
void add_char_section(Sketch& sketch, const Planform& planform, const CommonResults& r, const CharSectionStyle& style);

void add_double_arrow(Sketch& sketch, Point from, Point to, const std::string& colour);

void add_line(Sketch& sketch, Point from, Point to, const std::string& colour, double width);

// Rectangle with an outline; an empty fill leaves it open.
void add_rect(Sketch& sketch, Point p1, Point p2, const std::string& fill, const std::string& outline, double width);

void add_text(Sketch& sketch, Point at, std::string text, const std::string& colour, drawing::Font font,
              double angle = 0.0);

// Dashed vertical centre line, a dot at (x, dot_y) and its label at (x, label_y).
void add_centre_mark(Sketch& sketch, double x, double top, double bottom, double dot_y, double label_y,
                     const std::string& label, const std::string& colour);

// A rectangular section drawn at true proportion in the section frame.
struct SectionBox {
  double x1 = 0.0;
  double y1 = 0.0;
  double x2 = 0.0;
  double y2 = 0.0;
  double width() const { return x2 - x1; }
  double mid_x() const { return (x1 + x2) / 2; }
  double mid_y() const { return (y1 + y2) / 2; }
};

// The room of a rectangular section in its frame (from x 740 to 1150, its top
// at `frame_top`): a column of section_width px and a band of section_height
// px, clear of the frame's title, of the wall and centre labels above, the
// wall labels at the sides, the height dimension at the right and the width
// and arm dimensions and the scale note below.
inline constexpr double section_width = 300;
inline constexpr double section_height = 94;

// Pixels per metre that fit a w x h metre section into that room.
double section_scale(double width_m, double height_m);

// A w x h pixel box centred in that room.
SectionBox centred_section_box(double w, double h, double frame_top);

// Width arrow under the box and height arrow right of it, with their texts.
void add_section_dimensions(Sketch& sketch, const SectionBox& box, std::string width_text, std::string height_text);

// AC at a quarter of the width and SC e_rel behind it, with the e * l arm under the box.
void add_section_centres(Sketch& sketch, const SectionBox& box, double e_rel, double el);

// A note that ends just left of a centre mark at x, so two marks' notes on
// rows of their own never meet, nor reach the dimensions right of a section.
void add_centre_note(Sketch& sketch, double x, double y, std::string text, const std::string& colour);

// "J_char", "Cthetatheta", "V_D,korr" and "m" with their values, for the
// results list of a drawing; `equals` stands between name and value.
std::vector<std::string> stiffness_speed_mass_lines(const CommonResults& r, const std::string& equals);

// Lines anchored at their left middle, `step` apart, the first bold.
void add_text_list(Sketch& sketch, Point first, double step, const std::vector<std::string>& lines,
                   const std::string& colour);

}  // namespace orvanta::sketch_parts
