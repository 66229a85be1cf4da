// Contrast of curves against their plot, by the Web Content Accessibility
// Guidelines 2: relative luminance L = 0.2126 R + 0.7152 G + 0.0722 B of the
// linearised sRGB channels (c / 12.92 up to 0.03928, else ((c + 0.055) / 1.055)^2.4),
// ratio (L1 + 0.05) / (L2 + 0.05). Graphics need 3:1.
#include "common/plot/colour_contrast.h"

#include <gtest/gtest.h>

#include "common/plot/plot_style.h"

namespace plot {
namespace {

TEST(ColourContrast, RatiosOfTheDefinition) {
  EXPECT_DOUBLE_EQ(contrast_ratio(Qt::white, Qt::black), 21.0);  // 1.05 / 0.05
  EXPECT_DOUBLE_EQ(contrast_ratio(Qt::black, Qt::white), 21.0);
  EXPECT_DOUBLE_EQ(contrast_ratio(QColor("#336699"), QColor("#336699")), 1.0);
  // #808080: 128/255 = 0.50196 -> (0.55696 / 1.055)^2.4 = 0.21586; 1.05 / 0.26586.
  EXPECT_NEAR(contrast_ratio(QColor("#808080"), Qt::white), 3.9494, 1e-4);
  // 10/255 = 0.03922 lies on the straight part: L = 0.03922 / 12.92 = 0.0030353.
  EXPECT_NEAR(contrast_ratio(QColor(10, 10, 10), Qt::black), (0.0030353 + 0.05) / 0.05, 1e-5);
}

TEST(ColourContrast, AColourThatStandsOutIsKeptAPaleOneDarkenedJustEnough) {
  EXPECT_EQ(readable_on(QColor("#1f77b4"), Qt::white), QColor("#1f77b4"));
  const QColor pale("#ffffbf");  // the middle of the red-yellow-green map
  const QColor darkened = readable_on(pale, Qt::white);
  EXPECT_GE(contrast_ratio(darkened, Qt::white), 3.0);
  EXPECT_LT(contrast_ratio(darkened, Qt::white), 3.2);  // darkened in small steps, not to black
  EXPECT_EQ(darkened.hue(), pale.hue());
}

TEST(ColourContrast, EveryColourOfTheCycleStandsOutFromAWhitePlot) {
  for (int i = 0; i < static_cast<int>(default_colour_cycle().size()); ++i) {
    EXPECT_GE(contrast_ratio(cycle_colour(i), Qt::white), 3.0) << default_colour_cycle()[i].name().toStdString();
  }
}

}  // namespace
}  // namespace plot
