// The class correction of the divergence speed: V / sqrt(gamma), checked on the
// torsion-box defaults' speeds without and with the correction
// (docs/worked_examples.md, example 1).
#include "orvanta/model/gamma_correction.h"

#include <gtest/gtest.h>

#include "tests/orvanta/model/model_test_support.h"
#include "tests/reference_values.h"

namespace orvanta {
namespace {

TEST(SpeedAtGamma, DividesBySqrtGammaAndRefusesAGammaThatIsNotPositive) {
  using test_support::torsion_box_V_div;
  EXPECT_EQ(speed_at_gamma(torsion_box_V_div, 1.0), torsion_box_V_div);
  EXPECT_EQ(speed_at_gamma(100.0, 0.25), 200.0);
  // Both speeds are quoted to three decimals.
  EXPECT_NEAR(speed_at_gamma(torsion_box_V_div, 0.75), test_support::torsion_box_V_div_corr, 0.0011);
  for (double gamma : {0.0, -0.5}) {
    EXPECT_EQ(test_support::input_error_of([&] { speed_at_gamma(100.0, gamma); }),
              "Faktor gamma mora biti veći od nule.");
  }
}

}  // namespace
}  // namespace orvanta
