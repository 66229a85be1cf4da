#pragma once
// The gamma analysis window of both NACA modules, with its dark header.
#include "orvanta/app/palette.h"
#include "orvanta/model/section_results.h"
#include "orvanta/modules/gamma_window_content.h"

namespace orvanta {

GammaWindowContent airfoil_gamma_content(const CommonResults& r, const Palette& colors);

}  // namespace orvanta
