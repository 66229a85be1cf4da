// The tip-twist curve over speed: poles at the divergence speeds and the
// breaks next to them. Speeds are the reference wing's
// (docs/worked_examples.md, examples 2 and 3).
#include "quellis/solver/tip_twist_curve.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "quellis/solver/galerkin_matrices.h"
#include "tests/reference_values.h"

namespace quellis {
namespace {

constexpr double reference_V_D = test_support::galerkin_V_D_M4;

int count_nan(const std::vector<double>& values) {
  return static_cast<int>(std::count_if(values.begin(), values.end(), [](double v) { return std::isnan(v); }));
}

TEST(TipTwistCurve, BelowTheDivergenceSpeedHasNoPoleAndNoBreak) {
  const WingParameters p;
  const TipTwistCurve curve = tip_twist_curve(p, galerkin_matrices(p), 100.0);
  EXPECT_TRUE(curve.poles.empty());
  ASSERT_EQ(curve.speeds.size(), 1001u);
  ASSERT_EQ(curve.tip_twist.size(), 1001u);
  EXPECT_EQ(curve.speeds.front(), 0.0);
  EXPECT_EQ(curve.speeds.back(), 100.0);
  EXPECT_NEAR(curve.speeds[1], 0.1, 1e-12);
  EXPECT_EQ(count_nan(curve.speeds), 0);
  EXPECT_EQ(count_nan(curve.tip_twist), 0);
  EXPECT_EQ(curve.tip_twist.front(), 0.0);
  EXPECT_GT(curve.tip_twist.back(), 0.0);
}

TEST(TipTwistCurve, ThroughTheDivergenceSpeedBreaksOnceAndChangesSign) {
  const WingParameters p;
  const TipTwistCurve curve = tip_twist_curve(p, galerkin_matrices(p), 300.0);
  ASSERT_EQ(curve.poles.size(), 1u);
  const double pole = curve.poles.front();
  EXPECT_NEAR(pole, reference_V_D, 1e-5);

  // The grid gains the pole speed and one break point before it.
  ASSERT_EQ(curve.speeds.size(), 1001u + 1u + 1u);
  EXPECT_EQ(count_nan(curve.speeds), 1);
  const auto pole_at = std::find(curve.speeds.begin(), curve.speeds.end(), pole);
  ASSERT_NE(pole_at, curve.speeds.end());
  const std::size_t i = static_cast<std::size_t>(pole_at - curve.speeds.begin());
  EXPECT_TRUE(std::isnan(curve.speeds[i - 1]));
  EXPECT_TRUE(std::isnan(curve.tip_twist[i - 1]));
  EXPECT_TRUE(std::isnan(curve.tip_twist[i]));

  // Last finite value before the pole is positive, first after it negative.
  std::size_t below = i - 2;
  while (std::isnan(curve.tip_twist[below])) --below;
  std::size_t above = i + 1;
  while (std::isnan(curve.tip_twist[above])) ++above;
  EXPECT_GT(curve.tip_twist[below], 0.0);
  EXPECT_LT(curve.tip_twist[above], 0.0);
  EXPECT_LT(curve.speeds[below], pole);
  EXPECT_GT(curve.speeds[above], pole);
}

TEST(TipTwistCurve, SpeedsNextToAPoleAreLeftOut) {
  const WingParameters p;
  const TipTwistCurve curve = tip_twist_curve(p, galerkin_matrices(p), 300.0);
  const double pole = curve.poles.front();
  for (std::size_t k = 0; k < curve.speeds.size(); ++k) {
    if (std::isnan(curve.speeds[k])) continue;
    if (std::abs(curve.speeds[k] - pole) <= 0.0005 * pole) {
      EXPECT_TRUE(std::isnan(curve.tip_twist[k])) << curve.speeds[k];
    } else {
      EXPECT_TRUE(std::isfinite(curve.tip_twist[k])) << curve.speeds[k];
    }
  }
}

TEST(TipTwistCurve, HigherModesAddFurtherPolesInAscendingOrder) {
  WingParameters p;
  p.M = 6;
  const GalerkinMatrices m = galerkin_matrices(p);
  const std::vector<double> all = pole_speeds(p, m, 1e6);
  ASSERT_GE(all.size(), 2u);
  EXPECT_NEAR(all.front(), test_support::galerkin_V_D_converged, test_support::galerkin_V_D_tolerance);
  EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));

  const TipTwistCurve curve = tip_twist_curve(p, m, all[1] * 1.1);
  EXPECT_EQ(curve.poles.size(), 2u);
  EXPECT_EQ(count_nan(curve.speeds), 2);
}

TEST(TipTwistCurve, NoDivergenceMeansNoPoles) {
  for (double e : {0.0, -0.1}) {
    WingParameters p;
    p.e = e;
    const TipTwistCurve curve = tip_twist_curve(p, galerkin_matrices(p), 500.0);
    EXPECT_TRUE(curve.poles.empty()) << e;
    EXPECT_EQ(count_nan(curve.tip_twist), 0) << e;
  }
}

TEST(TipTwistCurve, APoleExactlyAtVmaxIsDrawnAndBroken) {
  const WingParameters p;
  const GalerkinMatrices m = galerkin_matrices(p);
  const double pole = pole_speeds(p, m, 1e6).front();
  const TipTwistCurve curve = tip_twist_curve(p, m, pole);
  ASSERT_EQ(curve.poles.size(), 1u);
  EXPECT_EQ(curve.speeds.back(), pole);
  EXPECT_TRUE(std::isnan(curve.tip_twist.back()));
}

}  // namespace
}  // namespace quellis
