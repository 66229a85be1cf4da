// The solid rectangular section model. Expected numbers are the digits of
// its worked example with the default inputs (docs/worked_examples.md, example 7, by hand) and
// of the missile-fin validation case (the stored case tables).
#include "orvanta/model/solid_rect_model.h"

#include <gtest/gtest.h>

#include "orvanta/model/read_inputs.h"
#include "tests/orvanta/model/model_test_support.h"

namespace orvanta {
namespace {

using test_support::input_error_of;
using test_support::inputs_with;

// An empty list leaves every field at its default, which gives the default wing of the worked
// example.
SolidRectResults rect_with(const FieldTexts& typed = {}) {
  return compute_solid_rect(inputs_with(ModelKind::SolidRect, typed));
}

// S is not listed, so the surface comes from the span and chords: (0.45 + 0.2) / 2 · 0.7 = 0.2275,
// which the test below checks.
const FieldTexts missile_fin = {
    {"b", "0.7"},      {"ls", "0.45"}, {"ln", "0.2"},        {"eta", "0.7"},    {"kh", "0.02"},   {"G", "2.8e10"},
    {"rho_m", "2700"}, {"cz", "0.5"},  {"alpha_deg", "5.5"}, {"e_rel", "0.25"}, {"rho", "1.225"},
};

// The asserted values fit a 10 m span with root 0.8 and tip 0.5: k = (0.8 − 0.5) / 5 = 0.06,
// y_char = 0.7 · 5 = 3.5, l_char = 0.8 − 0.06 · 3.5 = 0.59 and S = 6.5.
TEST(SolidRectModel, DefaultWingGivesTheWorkedStepsSpeedsAndMass) {
  const SolidRectResults r = rect_with();
  EXPECT_DOUBLE_EQ(r.inputs.number("S"), 6.5);
  EXPECT_QUOTED(r.k, "0.06");
  EXPECT_QUOTED(r.y_char, "3.5");
  EXPECT_QUOTED(r.l_char, "0.59");
  EXPECT_QUOTED(r.rect_factor, "0.30813377");
  EXPECT_QUOTED(r.J_coeff, "0.0005324552");
  // Height and torsion constant at the characteristic section: hbar * l, J_coeff * l^4.
  EXPECT_DOUBLE_EQ(r.h_char, 0.12 * 0.59);
  EXPECT_DOUBLE_EQ(r.J_char, r.J_coeff * 0.59 * 0.59 * 0.59 * 0.59);
  EXPECT_QUOTED(r.integral_value, "30424.283601");
  EXPECT_QUOTED(r.C_theta_theta, "910128.250");
  EXPECT_QUOTED(r.dCz_dalpha, "4.774648");
  EXPECT_QUOTED(r.el, "0.1475");
  EXPECT_QUOTED(r.V_div, "569.738");
  EXPECT_QUOTED(r.V_div_kmh, "2051.055");
  EXPECT_QUOTED(r.C_theta_theta_corr, "1213504.334");
  EXPECT_QUOTED(r.V_div_corr, "657.876");
  EXPECT_QUOTED(r.V_div_corr_kmh, "2368.355");
  EXPECT_QUOTED(r.volume_total, "0.516");
  EXPECT_QUOTED(r.mass_wing, "1393.200");
  // Half the span, 10 / 2.
  EXPECT_DOUBLE_EQ(r.Lt_ref, 5.0);
  // The class factor 0.75 applied to L_t,ref: 0.75 · 5 = 3.75.
  EXPECT_DOUBLE_EQ(r.Lt_eff, 3.75);
}

TEST(SolidRectModel, MissileFinCaseUsesTheComputedSurface) {
  const SolidRectResults r = rect_with(missile_fin);
  EXPECT_QUOTED(r.inputs.number("S"), "0.2275");
  EXPECT_QUOTED(r.V_div, "292.089");
  EXPECT_QUOTED(r.V_div_corr, "337.275");
  EXPECT_QUOTED(r.mass_wing, "4.189");
}

// Each input sits just inside a rejecting check. kh 0.999 is under the hbar < 1 limit and ln
// 0.7999 is under the root chord 0.8. eta 1.5 gives y = 7.5 and l_char = 0.8 − 0.06 · 7.5 = 0.35,
// whereas eta 3 gives −0.1, which the failure cases reject.
TEST(SolidRectModel, AcceptsTheLimitsJustInsideItsChecks) {
  EXPECT_QUOTED(rect_with({{"kh", "0.999"}}).rect_factor, "0.140956");
  EXPECT_GT(rect_with({{"ln", "0.7999"}}).V_div, 0.0);
  EXPECT_QUOTED(rect_with({{"eta", "1.5"}}).l_char, "0.35");
}

// Setting values on Inputs skips text reading. The values accumulate: after S is set, ln, ls, b
// and S are all −1, and the S message still wins. This proves the checks run S, b, ls, ln.
TEST(SolidRectModel, PositivityRunsSBLsLnInThatOrderWhenSetDirectly) {
  Inputs inputs = inputs_with(ModelKind::SolidRect);
  for (const char* key : {"ln", "ls", "b", "S"}) {
    // Not reset between iterations, so each pass adds one more bad field to the earlier ones.
    inputs.set(key, -1.0);
    EXPECT_EQ(input_error_of([&] { validate_solid_rect(inputs); }),
              std::string("Veličina ") + key + " mora biti pozitivna.");
  }
}

}  // namespace
}  // namespace orvanta
