#pragma once
// Graphics page of the solid rectangular section: planform and true-scale section.
#include "orvanta/drawing_engine/sketch.h"
#include "orvanta/model/section_results.h"
#include "orvanta/presentation/drawings/graphics_page.h"

namespace orvanta {

// Pixels per metre of the true-scale section drawing.
double solid_rect_section_scale(const SolidRectResults& r);

drawing::Sketch solid_rect_sketch(const SolidRectResults& r);

// The drawing with the result lines printed under it.
GraphicsPage solid_rect_graphics_page(const SolidRectResults& r);

}  // namespace orvanta
