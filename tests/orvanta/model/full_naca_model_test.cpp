// The solid NACA airfoil model with the default inputs, the 23015 profile and
// the missile-fin validation case. The steps follow from the profile's Abar and
// h/c (tests/orvanta/model/naca_geometry_test.cpp) by the relations of the
// module's INFO page: b_eff/c = Abar/(h/c), the Saint-Venant factor of the
// equivalent rectangle, I = (1/l_char^3 - 1/l_s^3) / (3 k J_coeff); by hand
// from the rounded Abar and h/c they agree to five digits.
#include "orvanta/model/full_naca_model.h"

#include <gtest/gtest.h>

#include "orvanta/model/read_inputs.h"
#include "tests/orvanta/model/model_test_support.h"

namespace orvanta {
namespace {

using test_support::input_error_of;
using test_support::inputs_with;

FullNacaResults airfoil_with(const FieldTexts& typed = {}) {
  return compute_full_naca(inputs_with(ModelKind::FullNaca, typed));
}

const FieldTexts missile_fin_0012 = {
    {"b", "0.7"},
    {"ls", "0.45"},
    {"ln", "0.2"},
    {"eta", "0.7"},
    {"G", "2.8e10"},
    {"rho_m", "2700"},
    {"cz", "0.5"},
    {"alpha_deg", "5.5"},
    {"e_rel", "0.25"},
    {"rho", "1.225"},
    {"naca_family", "NACA 4"},
    {"naca_code", "0012"},
};

TEST(FullNacaModel, DefaultWingGivesItsStepsSpeedsAndMass) {
  const FullNacaResults r = airfoil_with();
  EXPECT_DOUBLE_EQ(r.inputs.number("S"), 6.5);
  EXPECT_EQ(r.inputs.text("naca_family"), "NACA 4");
  EXPECT_EQ(r.inputs.text("naca_code"), "2412");
  EXPECT_QUOTED(r.Abar, "0.08227685");
  EXPECT_EQ(r.Abar, r.geom.Abar);
  EXPECT_QUOTED(r.h_rel, "0.121591");
  EXPECT_QUOTED(r.b_eff_rel, "0.676668");
  EXPECT_QUOTED(r.solid_ratio, "0.179691");
  EXPECT_QUOTED(r.rect_factor, "0.29560149");
  EXPECT_QUOTED(r.J_coeff, "0.0003595741");
  EXPECT_QUOTED(r.l_char, "0.59");
  EXPECT_QUOTED(r.A_char, "0.02864057");
  EXPECT_QUOTED(r.h_char, "0.07173879");
  EXPECT_DOUBLE_EQ(r.b_eff_char, r.b_eff_rel * r.l_char);
  EXPECT_QUOTED(r.J_char, "4.3570890549e-05");
  EXPECT_QUOTED(r.integral_value, "45052.096393");
  EXPECT_QUOTED(r.C_theta_theta, "614621.787");
  EXPECT_QUOTED(r.V_div, "468.196");
  EXPECT_QUOTED(r.V_div_kmh, "1685.505");
  EXPECT_QUOTED(r.C_theta_theta_corr, "819495.716");
  EXPECT_QUOTED(r.V_div_corr, "540.626");
  EXPECT_QUOTED(r.V_div_corr_kmh, "1946.254");
  EXPECT_QUOTED(r.volume_total, "0.353790");
  EXPECT_QUOTED(r.mass_wing, "955.234");
}

TEST(FullNacaModel, FiveDigitProfileOnTheDefaultWing) {
  const FullNacaResults r = airfoil_with({{"naca_family", "NACA 5"}, {"naca_code", "23015"}});
  EXPECT_QUOTED(r.V_div, "639.981");
  EXPECT_QUOTED(r.V_div_corr, "738.987");
  EXPECT_QUOTED(r.mass_wing, "1194.497");
}

TEST(FullNacaModel, MissileFinCaseUsesTheComputedSurface) {
  const FullNacaResults r = airfoil_with(missile_fin_0012);
  EXPECT_QUOTED(r.b_eff_rel, "0.684843");
  EXPECT_QUOTED(r.solid_ratio, "0.175273");
  EXPECT_QUOTED(r.rect_factor, "0.29652888");
  EXPECT_QUOTED(r.J_coeff, "0.0003512178");
  EXPECT_QUOTED(r.integral_value, "49308.711117");
  EXPECT_QUOTED(r.C_theta_theta, "567850.981");
  EXPECT_QUOTED(r.inputs.number("S"), "0.2275");
  EXPECT_QUOTED(r.V_div, "3373.433");
  EXPECT_QUOTED(r.V_div_corr, "3895.305");
  EXPECT_QUOTED(r.mass_wing, "17.220");
}

TEST(FullNacaModel, SectionCloseToTheZeroChordIsStillComputed) {
  const FullNacaResults r = airfoil_with({{"eta", "2.5"}});
  EXPECT_QUOTED(r.l_char, "0.05");
  EXPECT_GT(r.V_div, 0.0);
}

TEST(FullNacaModel, CodeIsTrimmedWhenRead) {
  EXPECT_EQ(airfoil_with({{"naca_code", "  2412 "}}).inputs.text("naca_code"), "2412");
}

}  // namespace
}  // namespace orvanta
