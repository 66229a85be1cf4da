#pragma once
// Parts shared by the two NACA section drawings.
#include <string>

#include "orvanta/presentation/drawings/naca_section_mapping.h"
#include "orvanta/presentation/drawings/sketch_parts.h"
#include "orvanta/presentation/palette.h"

namespace orvanta {

inline const sketch_parts::CharSectionStyle naca_char_section_style{colours::light_red, colours::pale_red, 75};

// What a NACA page's planform needs right of its root chord: the
// characteristic section's label and its distance.
inline constexpr double naca_planform_labels_room = 75 + 160;

void add_naca_section_frame(drawing::Sketch& sketch, drawing::Point p1, drawing::Point p2, drawing::Point title_at,
                            std::string title);

struct NacaCentres {
  double x_ac = 0;
  double x_sc = 0;
};

// AC at quarter chord and SC e_rel behind it, measured from the contour's leftmost point,
// with the e * l arm `arm_offset` below the chord line.
NacaCentres add_naca_centres(drawing::Sketch& sketch, const NacaSectionMapping& m, double e_rel, double el,
                             double arm_offset);

}  // namespace orvanta
