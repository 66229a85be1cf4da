#pragma once
// The small schematic drawings on the dashboard's model cards (210 x 82 px).
#include <string>
#include <vector>

#include "orvanta/drawing_engine/sketch.h"

namespace orvanta {

inline constexpr double kCardSketchWidth = 210.0;
inline constexpr double kCardSketchHeight = 82.0;

// Half-thickness of a NACA 0012 section over the chord, open trailing edge.
double card_profile_half_thickness(double x);

// Profile outline through `stations` evenly spaced stations from `x_start` to
// `x_end` (chord fractions): upper surface forward, lower surface back.
std::vector<drawing::Point> card_profile_polygon(int stations, double x_start = 0.0, double x_end = 1.0);

// The sketch of a card key ("box", "solid", "airfoil", "airfoil_box",
// "materials"); another key gives the empty card background.
drawing::Sketch card_sketch(const std::string& key);

}  // namespace orvanta
