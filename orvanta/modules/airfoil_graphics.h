#pragma once
// Graphics page of the solid NACA airfoil: planform and the true-scale contour.
#include "orvanta/drawing/sketch.h"
#include "orvanta/model/section_results.h"
#include "orvanta/modules/naca_section_mapping.h"

namespace orvanta {

NacaSectionMapping airfoil_section_mapping(const FullNacaResults& r);

drawing::Sketch airfoil_graphics(const FullNacaResults& r);

}  // namespace orvanta
