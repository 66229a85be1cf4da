#pragma once
// The gamma analysis window of the torsion-box module.
#include "orvanta/model/section_results.h"
#include "orvanta/presentation/gamma_window_content.h"

namespace orvanta {

GammaWindowContent torsion_box_gamma_content(const TorsionBoxResults& r);

}  // namespace orvanta
