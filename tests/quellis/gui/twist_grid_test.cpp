// The layout and texts of the grid of twist plots: columns, speeds, regimes,
// titles and the status line. Speeds are the reference wing's and made-up
// edge values.
#include "quellis/gui/twist_grid.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace quellis {
namespace {

constexpr double inf = std::numeric_limits<double>::infinity();

TEST(TwistGrid, ColumnsAreTheCeilingOfTheRootAndRowsFollow) {
  struct Case {
    int n, rows, cols;
  };
  const Case cases[] = {{1, 1, 1}, {2, 1, 2}, {3, 2, 2},  {4, 2, 2},  {5, 2, 3},  {6, 2, 3},
                        {7, 3, 3}, {9, 3, 3}, {10, 3, 4}, {12, 3, 4}, {13, 4, 4}, {16, 4, 4}};
  for (const Case& c : cases) {
    const GridShape shape = grid_shape(c.n);
    EXPECT_EQ(shape.rows, c.rows) << c.n;
    EXPECT_EQ(shape.cols, c.cols) << c.n;
  }
}

TEST(TwistGrid, SpeedsAreEvenlySpacedUpToVmaxIncluded) {
  const std::vector<double> speeds = plot_speeds(100.0, 6);
  ASSERT_EQ(speeds.size(), 6u);
  EXPECT_EQ(speeds[1], 33.333333333333336);
  EXPECT_EQ(speeds.back(), 100.0);
  EXPECT_EQ(plot_speeds(42.0, 1), std::vector<double>{42.0});
}

TEST(TwistGrid, RegimeFollowsTheDivergenceSpeed) {
  EXPECT_EQ(regime_text(true, 200.0, 250.0), "SINGULAR");
  EXPECT_EQ(regime_text(false, 200.0, 200.0), "POSTKRITICNO (formalno)");
  EXPECT_EQ(regime_text(false, 200.0, 199.99), "ISPOD V_D");
  EXPECT_EQ(regime_text(false, inf, 1e9), "ISPOD V_D");
}

// Words where there is no number (no divergence, every speed singular),
// exponent form where fixed cannot show one, and "1 speed".
TEST(TwistGrid, TitlesAndStatusWithFiniteAndInfiniteDivergence) {
  EXPECT_EQ(figure_title(6, 4, 208.5417451), "Quellis – 6 speeds | M=4 | V_D=208.542 m/s");
  EXPECT_EQ(figure_title(1, 4, 208.5417451), "Quellis – 1 speed | M=4 | V_D=208.542 m/s");
  EXPECT_EQ(figure_title(3, 2, inf), "Quellis – 3 speeds | M=2 | no divergence");
  EXPECT_EQ(status_text(208.5417451, 4, 100.0, 7.3712),
            "V_D = 208.541745 m/s | M = 4 | V_max/V_D = 0.480 | Max |theta| = 7.37 deg");
  EXPECT_EQ(status_text(inf, 4, 100.0, std::nan("")),
            "no divergence | M = 4 | V_max/V_D = 0.000 | Max |theta| = none (every speed singular)");
  // rho = 1e300: the wing diverges at once; nothing prints as 0.000000 or as 150 digits.
  EXPECT_EQ(status_text(1.2532321446442596e-147, 4, 100.0, 20.8),
            "V_D = 1.253232e-147 m/s | M = 4 | V_max/V_D = 7.979e+148 | Max |theta| = 20.80 deg");
  TwistCell cell;
  cell.speed = 200.0 / 3.0;
  cell.regime = "ISPOD V_D";
  EXPECT_EQ(cell_title(cell), "V = 66.67 m/s | ISPOD V_D");
  EXPECT_EQ(enlarged_title(cell), "Wing twist – V = 66.67 m/s | ISPOD V_D");
}

TEST(TwistGrid, LargestTwistSkipsNonFiniteValuesAndIsNanWithoutAny) {
  TwistCell a;
  a.twist = {0.0, -3.5, 2.0};
  TwistCell b;
  b.twist = {std::nan(""), 1.0};
  EXPECT_EQ(largest_twist({a, b}), 3.5);
  TwistCell singular;
  singular.singular = true;
  singular.twist = {std::nan(""), std::nan("")};
  EXPECT_TRUE(std::isnan(largest_twist({singular})));
  EXPECT_TRUE(std::isnan(largest_twist({})));
}

}  // namespace
}  // namespace quellis
