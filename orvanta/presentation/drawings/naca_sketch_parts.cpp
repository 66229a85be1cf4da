#include "orvanta/presentation/drawings/naca_sketch_parts.h"

#include "common/numtext/numtext.h"
#include "orvanta/presentation/palette.h"

namespace orvanta {

using sketch_parts::add_centre_mark;
using sketch_parts::add_double_arrow;
using sketch_parts::add_text;
using sketch_parts::ui_font;

void add_naca_section_frame(drawing::Sketch& sketch, drawing::Point p1, drawing::Point p2, drawing::Point title_at,
                            std::string title) {
  drawing::RectShape frame;
  frame.p1 = p1;
  frame.p2 = p2;
  frame.outline = colours::slate;
  frame.width = 2;
  sketch.add(frame);
  add_text(sketch, title_at, std::move(title), colours::pale_blue, ui_font(11, true));
}

NacaCentres add_naca_centres(drawing::Sketch& sketch, const NacaSectionMapping& m, double e_rel, double el,
                             double arm_offset) {
  NacaCentres c;
  c.x_ac = m.sx + (0.25 - m.min_x) * m.scale;
  c.x_sc = m.sx + (0.25 + e_rel - m.min_x) * m.scale;
  const double top = m.sy - 10;
  const double bottom = m.sy + m.height + 10;
  add_centre_mark(sketch, c.x_sc, top, bottom, m.chord_y, m.sy - 22, "SC", colours::teal);
  add_centre_mark(sketch, c.x_ac, top, bottom, m.chord_y, m.sy - 22, "AC", colours::light_red);
  const double arm_y = m.chord_y + arm_offset;
  add_double_arrow(sketch, {c.x_sc, arm_y}, {c.x_ac, arm_y}, colours::light_red);
  add_text(sketch, {(c.x_sc + c.x_ac) / 2, arm_y + 14}, "e * l = " + numtext::fixed(el, 4) + " m", colours::pale_red,
           ui_font(8, true));
  return c;
}

}  // namespace orvanta
