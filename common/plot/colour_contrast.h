#pragma once
// Curves that stand out from the plot behind them: the contrast ratio of the
// Web Content Accessibility Guidelines 2 (relative luminance of sRGB), and
// colours darkened to the 3:1 those guidelines ask of graphics.
#include <QColor>

namespace plot {

inline constexpr double graphics_contrast = 3.0;

// (L1 + 0.05) / (L2 + 0.05), the lighter colour's luminance over the darker's: 1 to 21.
double contrast_ratio(const QColor& a, const QColor& b);

// The colour itself where it stands out from `background` by `ratio`, else
// darkened step by step (hue and saturation kept) until it does.
QColor readable_on(const QColor& colour, const QColor& background, double ratio = graphics_contrast);

}  // namespace plot
