#include "orvanta/studies/content/slider_grid.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace orvanta {

double SliderGrid::value(int position) const {
  return static_cast<double>(first + step * std::clamp(position, 0, steps)) / denominator;
}

int SliderGrid::position(double v) const {
  const double steps_from_first = (v * denominator - first) / step;
  if (!(steps_from_first > 0)) return 0;
  if (steps_from_first >= steps) return steps;
  return static_cast<int>(std::lround(steps_from_first));
}

std::string SliderGrid::label(int position) const {
  const int decimals = static_cast<int>(std::lround(std::log10(denominator)));
  return fmt::format("{:.{}f}", value(position), decimals);
}

}  // namespace orvanta
