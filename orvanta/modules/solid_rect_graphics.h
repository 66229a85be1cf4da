#pragma once
// Graphics page of the solid rectangular section: planform and true-scale section.
#include "orvanta/drawing/sketch.h"
#include "orvanta/model/section_results.h"
#include "orvanta/modules/page.h"

namespace orvanta {

// Pixels per metre of the true-scale section drawing.
double solid_rect_section_scale(const SolidRectResults& r);

drawing::Sketch solid_rect_graphics(const SolidRectResults& r);

// The lines printed under every module drawing but the torsion box's.
Page corrected_speed_summary(const CommonResults& r);

}  // namespace orvanta
