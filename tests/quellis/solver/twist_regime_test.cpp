// The regime of the twist at a speed, one rule for the main window and the
// calculator: below V_D, post-critical from V_D on, and singular where the
// system is (nearly) singular or the twist is only the rounding next to a
// pole, in a band of the same width on both sides of it.
#include "quellis/solver/twist_regime.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "quellis/solver/divergence_speed.h"
#include "quellis/solver/errors.h"
#include "tests/reference_values.h"

namespace quellis {
namespace {

TEST(TwistRegime, SpeedAgainstTheDivergenceSpeedGivesTheRegime) {
  const double inf = INFINITY;
  struct Case {
    bool singular;
    double V_D;
    double V;
    TwistRegime regime;
  };
  const Case cases[] = {
      {false, 200.0, 199.99, TwistRegime::BelowDivergence},
      {false, 200.0, 200.0, TwistRegime::PostCritical},  // V_D itself is already past
      {false, inf, 1e9, TwistRegime::BelowDivergence},   // no divergence: below at every speed
      {true, 200.0, 100.0, TwistRegime::Singular},
      {true, inf, 100.0, TwistRegime::Singular},
  };
  for (const Case& c : cases) EXPECT_EQ(twist_regime(c.singular, c.V_D, c.V), c.regime) << c.V_D << " " << c.V;
}

TEST(TwistRegime, EachRegimeHasTheWindowsWordsAndAKeyForScripts) {
  EXPECT_EQ(regime_words(TwistRegime::BelowDivergence), "ISPOD V_D");
  EXPECT_EQ(regime_words(TwistRegime::PostCritical), "POSTKRITICNO (formalno)");
  EXPECT_EQ(regime_words(TwistRegime::Singular), "SINGULAR");
  EXPECT_EQ(regime_key(TwistRegime::BelowDivergence), "below_divergence");
  EXPECT_EQ(regime_key(TwistRegime::PostCritical), "post_critical");
  EXPECT_EQ(regime_key(TwistRegime::Singular), "singular");
}

class TwistNearThePole : public testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    p.M = GetParam();
    result = divergence_speed(p);
  }
  TwistAtSpeed at(double V) const { return twist_at_speed(p, result.matrices, result.V_D, V); }
  WingParameters p;
  DivergenceResult result;
};

// Away from the pole the twist is given, of opposite signs on its two sides.
TEST_P(TwistNearThePole, AwayFromThePoleTheTwistIsGivenWithItsRegime) {
  const TwistAtSpeed below = at(0.999 * result.V_D);
  const TwistAtSpeed above = at(1.001 * result.V_D);
  EXPECT_EQ(below.regime, TwistRegime::BelowDivergence);
  EXPECT_EQ(above.regime, TwistRegime::PostCritical);
  EXPECT_GT(below.twist.twist.back(), 0.0);
  EXPECT_LT(above.twist.twist.back(), 0.0);
  EXPECT_EQ(below.singular_reason, "");
}

// At V_D the system is singular; within 1e-9 of it (2^53 * 1e-8 degrees
// reached: about 1.3e10 deg for the reference wing) the twist is rounding on
// both sides. M = 1 has a 1 x 1 system whose condition number is always 1,
// so only the size of its twist tells.
TEST_P(TwistNearThePole, NextToThePoleTheTwistIsSingularOnBothSides) {
  for (const double V : {result.V_D, result.V_D * (1.0 - 1e-9), result.V_D * (1.0 + 1e-9)}) {
    const TwistAtSpeed t = at(V);
    EXPECT_EQ(t.regime, TwistRegime::Singular) << V;
    EXPECT_NE(t.singular_reason, "") << V;
    ASSERT_EQ(t.twist.stations.size(), 201u);
    EXPECT_TRUE(std::isnan(t.twist.twist.back())) << V;
  }
}

INSTANTIATE_TEST_SUITE_P(OneAndFourFunctions, TwistNearThePole, testing::Values(1, 4));

// The calculator's example: the printed V_D of M = 4 is 8.7e-10 below the
// pole, where the twist would read 1.49e10 degrees.
TEST(TwistAtPrintedDivergenceSpeed, IsSingularBecauseItsTwistCannotBeRepresented) {
  const WingParameters p;
  const DivergenceResult result = divergence_speed(p);
  const TwistAtSpeed t = twist_at_speed(p, result.matrices, result.V_D, test_support::galerkin_V_D_M4);
  EXPECT_EQ(t.regime, TwistRegime::Singular);
  EXPECT_NE(t.singular_reason.find("ne moze da se prikaze"), std::string::npos) << t.singular_reason;
}

TEST(TwistAtSpeedErrors, ABadSpeedStaysAnError) {
  const WingParameters p;
  const DivergenceResult result = divergence_speed(p);
  EXPECT_THROW(twist_at_speed(p, result.matrices, result.V_D, -1.0), InputError);
  EXPECT_THROW(twist_at_speed(p, result.matrices, result.V_D, INFINITY), InputError);
}

}  // namespace
}  // namespace quellis
