#pragma once
// The highest speed the main window plots.

namespace quellis {

// Speeds are shown with two decimals, and a double resolves 0.002 m/s only
// below about 1e13 m/s: above it the digits shown would not be the speed's own.
inline constexpr double highest_shown_speed = 1e13;  // [m/s]

// The highest V_max whose speeds and twists are numbers: at most
// highest_shown_speed, and low enough that the dynamic pressure rho·V²/2 stays
// far inside the range of double. Rounded down to three significant digits,
// so the bound a message states is itself accepted. Expects rho > 0.
double highest_plot_speed(double rho);

}  // namespace quellis
