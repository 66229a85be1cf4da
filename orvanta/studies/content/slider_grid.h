#pragma once
// A slider's range and step as whole steps, so every position names an exact
// decimal value (0.2 + 16 * 0.05 mm is 1.00, not 1.0000000000000002).
#include <string>

namespace orvanta {

struct SliderGrid {
  int first;  // lowest value in units of 1/denominator
  int step;   // step in the same units
  int steps;  // positions after the first
  int denominator;

  double value(int position) const;
  // The position nearest to `value`, the range's ends for values outside it.
  int position(double value) const;
  // The value with the decimals of the step ("1.25", "0.125").
  std::string label(int position) const;
};

// 0.20 to 5.00 mm in steps of 0.05 mm.
inline constexpr SliderGrid wall_slider_grid{20, 5, 96, 100};
// 0.030 to 0.300 in steps of 0.005.
inline constexpr SliderGrid hbar_slider_grid{30, 5, 54, 1000};

}  // namespace orvanta
