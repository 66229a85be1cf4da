#include "common/plot/colour_contrast.h"

#include <algorithm>
#include <cmath>

namespace plot {
namespace {

// An sRGB channel in [0, 1] as linear light.
double linear(double channel) {
  return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double relative_luminance(const QColor& c) {
  return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

}  // namespace

double contrast_ratio(const QColor& a, const QColor& b) {
  const double la = relative_luminance(a);
  const double lb = relative_luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readable_on(const QColor& colour, const QColor& background, double ratio) {
  QColor c = colour;
  // Each step takes 4 % off the value; black stands out from any light background.
  for (int step = 0; step < 200 && contrast_ratio(c, background) < ratio && c.value() > 0; ++step) c = c.darker(104);
  return c;
}

}  // namespace plot
