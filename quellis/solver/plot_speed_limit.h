#pragma once
// The highest speed the main window plots for a wing.
#include "quellis/solver/wing_parameters.h"

namespace quellis {

// Speeds are shown with two decimals, and a double resolves 0.002 m/s only
// below about 1e13 m/s: above it the digits shown would not be the speed's own.
inline constexpr double highest_shown_speed = 1e13;  // [m/s]

// The highest V_max whose speeds and twists are numbers: at most
// highest_shown_speed, and low enough that the dynamic pressure and the loads
// q·Ka and q·F stay far inside the range of double. Rounded down to three
// significant digits, so the bound a message states is itself accepted.
// Expects a validated wing.
double highest_plot_speed(const WingParameters& p);

}  // namespace quellis
