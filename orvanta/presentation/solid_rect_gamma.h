#pragma once
// The gamma analysis window of the solid rectangular section module.
#include "orvanta/model/section_results.h"
#include "orvanta/presentation/gamma_window_content.h"

namespace orvanta {

GammaWindowContent solid_rect_gamma_content(const SolidRectResults& r);

}  // namespace orvanta
