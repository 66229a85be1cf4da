#pragma once
// Graphics page of the torsion box: the wing planform with its characteristic
// section and the box cross-section there, drawn to true proportion.
#include "orvanta/drawing_engine/sketch.h"
#include "orvanta/model/section_results.h"
#include "orvanta/presentation/drawings/graphics_page.h"
#include "orvanta/presentation/pages/page.h"

namespace orvanta {

inline constexpr double kGraphicsWidth = 1180.0;
inline constexpr double kGraphicsHeight = 760.0;

// Pixels per metre of the box section: it fits the room of a section.
double torsion_box_section_scale(const TorsionBoxResults& r);

// The drawing; raises InputError for a characteristic chord that is not positive.
drawing::Sketch torsion_box_sketch(const TorsionBoxResults& r);

// The result lines printed under the drawing.
Page torsion_box_graphics_lines(const TorsionBoxResults& r);

// The drawing with the result lines printed under it.
GraphicsPage torsion_box_graphics_page(const TorsionBoxResults& r);

}  // namespace orvanta
