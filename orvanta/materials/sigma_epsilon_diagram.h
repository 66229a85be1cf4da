#pragma once
// The simplified, linearized stress-strain diagram of a material: elastic
// line to the yield point and hardening line to the strength for metals,
// one straight line to the strength otherwise.
#include <string>

#include "orvanta/drawing_engine/sketch.h"
#include "orvanta/materials/material_table.h"
#include "orvanta/presentation/palette.h"

namespace orvanta {

// The narrowest canvas on which every text stands clear of the others.
inline constexpr double kSigmaEpsilonMinWidth = 480.0;
inline constexpr double kSigmaEpsilonHeight = 260.0;

// The diagram for a canvas `canvas_width` px wide (laid out for at least
// kSigmaEpsilonMinWidth). Without properties it asks for a material; without a positive modulus
// and strength (the laminae) it says there is not enough data. An empty name
// is written "Materijal" in the footer.
drawing::Sketch sigma_epsilon_sketch(const std::string& name, const MaterialProperties* properties, double canvas_width,
                                     const Palette& palette);

}  // namespace orvanta
