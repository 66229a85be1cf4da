#pragma once
// The gamma analysis window of the solid rectangular section module.
#include "orvanta/model/section_results.h"
#include "orvanta/modules/gamma_window_content.h"

namespace orvanta {

GammaWindowContent solid_rect_gamma_content(const SolidRectResults& r);

// The plot both the solid and the NACA windows show: the curve and the selected class.
GammaPlot class_gamma_plot(const CommonResults& r);

}  // namespace orvanta
