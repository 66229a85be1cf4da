#pragma once
// The step heading of the solid and NACA results pages (the torsion-box page
// spaces its steps closer).
#include "orvanta/modules/page_builder.h"

namespace orvanta::line_styles {

inline constexpr LineStyle module_step_title{true, "darkgreen", 3, 11};

}  // namespace orvanta::line_styles
