#pragma once
// Graphics page of the NACA torsion box: planform, whole contour and the cell between the spars.
#include "orvanta/drawing_engine/sketch.h"
#include "orvanta/model/section_results.h"
#include "orvanta/presentation/drawings/graphics_page.h"
#include "orvanta/presentation/drawings/naca_section_mapping.h"

namespace orvanta {

// Mapping of the whole 241-point contour; the cell is drawn with the same mapping.
NacaSectionMapping naca_box_section_mapping(const NacaBoxResults& r);

drawing::Sketch naca_box_sketch(const NacaBoxResults& r);

// The drawing with the result lines printed under it.
GraphicsPage naca_box_graphics_page(const NacaBoxResults& r);

}  // namespace orvanta
