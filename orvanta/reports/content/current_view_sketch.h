#pragma once
// The dark 1500 x 900 module drawing of the current-view report: planform with
// the characteristic chord, the cross-section with its centres, final results.
#include <string>

#include "orvanta/drawing_engine/sketch.h"
#include "orvanta/model/section_model.h"

namespace orvanta {

inline constexpr double current_view_sketch_width = 1500;
inline constexpr double current_view_sketch_height = 900;

// `family` names the report's raster font.
drawing::Sketch current_view_sketch(const AnyResults& results, const std::string& family);

}  // namespace orvanta
