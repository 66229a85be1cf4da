#pragma once
// Graphics page of the solid NACA airfoil: planform and the true-scale contour.
#include "orvanta/drawing_engine/sketch.h"
#include "orvanta/model/section_results.h"
#include "orvanta/presentation/drawings/graphics_page.h"
#include "orvanta/presentation/drawings/naca_section_mapping.h"

namespace orvanta {

NacaSectionMapping full_naca_section_mapping(const FullNacaResults& r);

drawing::Sketch full_naca_sketch(const FullNacaResults& r);

// The drawing with the result lines printed under it.
GraphicsPage full_naca_graphics_page(const FullNacaResults& r);

}  // namespace orvanta
