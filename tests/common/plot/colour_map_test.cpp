// The sampled colour map and the default colour cycle of the plots. The
// expected colours are the ends and middle of the "RdYlGn" map (#a50026 to
// #006837) and the ten colours of the default cycle (#1f77b4, #ff7f0e, ...)
// the plot helpers document.
#include "common/plot/colour_map.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "common/plot/plot_style.h"

namespace plot {
namespace {

TEST(ColourMap, ReversedRedYellowGreenRunsFromDarkGreenOverPaleYellowToDarkRed) {
  EXPECT_EQ(sample_colour_map("RdYlGn_r", 0.0).name(), QStringLiteral("#006837"));
  EXPECT_EQ(sample_colour_map("RdYlGn_r", 1.0).name(), QStringLiteral("#a50026"));
  EXPECT_EQ(sample_colour_map("RdYlGn", 0.0).name(), QStringLiteral("#a50026"));
  const QColor middle = sample_colour_map("RdYlGn_r", 0.5);
  EXPECT_NEAR(middle.red(), 0xff, 3);
  EXPECT_NEAR(middle.green(), 0xff, 3);
  EXPECT_NEAR(middle.blue(), 0xbf, 3);
}

TEST(ColourMap, PositionsOutsideTheRangeAreClipped) {
  EXPECT_EQ(sample_colour_map("RdYlGn_r", -1.0), sample_colour_map("RdYlGn_r", 0.0));
  EXPECT_EQ(sample_colour_map("RdYlGn_r", 2.0), sample_colour_map("RdYlGn_r", 1.0));
}

TEST(ColourMap, EvenSamplesIncludeBothEndsAndASingleSampleTakesTheStart) {
  const auto colours = sample_colour_map_evenly("RdYlGn_r", 3);
  ASSERT_EQ(colours.size(), 3u);
  EXPECT_EQ(colours.front().name(), QStringLiteral("#006837"));
  EXPECT_EQ(colours.back().name(), QStringLiteral("#a50026"));
  EXPECT_EQ(sample_colour_map_evenly("RdYlGn_r", 1).front().name(), QStringLiteral("#006837"));
}

TEST(ColourMap, UnknownNameIsRefused) { EXPECT_THROW(sample_colour_map("viridis_x", 0.5), std::invalid_argument); }

TEST(ColourCycle, TenColoursThatWrapAround) {
  EXPECT_EQ(default_colour_cycle().size(), 10u);
  EXPECT_EQ(cycle_colour(0).name(), QStringLiteral("#1f77b4"));
  // The orange and the cyan, darkened to stand out from a white plot, keep their hue.
  EXPECT_EQ(default_colour_cycle()[1].name(), QStringLiteral("#ff7f0e"));
  EXPECT_EQ(cycle_colour(1).hue(), QColor("#ff7f0e").hue());
  EXPECT_LT(cycle_colour(1).value(), QColor("#ff7f0e").value());
  EXPECT_EQ(cycle_colour(9).hue(), QColor("#17becf").hue());
  EXPECT_EQ(cycle_colour(10), cycle_colour(0));
}

}  // namespace
}  // namespace plot
