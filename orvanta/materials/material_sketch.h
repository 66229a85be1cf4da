#pragma once
// The small emblem under the material selection: a framed box with a round
// section, a fibre and a block, and the kinds of material listed below.
#include "orvanta/drawing_engine/sketch.h"
#include "orvanta/presentation/palette.h"

namespace orvanta {

inline constexpr double kMaterialSketchWidth = 285.0;
inline constexpr double kMaterialSketchHeight = 220.0;

drawing::Sketch material_sketch(const Palette& palette);

}  // namespace orvanta
