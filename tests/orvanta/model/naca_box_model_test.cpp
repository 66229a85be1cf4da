// The torsion box inside a NACA airfoil, with the default inputs and the Piper
// Warrior validation case. The cell's scalars come from the profile geometry
// (tests/orvanta/model/naca_geometry_test.cpp); from J_coeff on, the steps are
// those of the torsion box (docs/worked_examples.md, example 1: I = (1/l_char^2
// - 1/l_s^2) / (2k), C = G J_coeff / I, V_D = sqrt(2 C / (rho dC_z/dalpha S e l))),
// which give the Piper Warrior's 119.218 m/s by hand (and C to the six digits
// J_coeff is quoted with).
#include "orvanta/model/naca_box_model.h"

#include <gtest/gtest.h>

#include <cmath>

#include "orvanta/model/read_inputs.h"
#include "tests/orvanta/model/model_test_support.h"

namespace orvanta {
namespace {

using test_support::input_error_of;
using test_support::inputs_with;

NacaBoxResults cell_with(const FieldTexts& typed = {}) {
  return compute_naca_box(inputs_with(ModelKind::NacaBox, typed));
}

const FieldTexts piper_warrior_23015 = {
    {"b", "10.67"},
    {"ls", "1.6"},
    {"ln", "1.36"},
    {"eta", "0.7"},
    {"x_front", "0.15"},
    {"x_rear", "0.65"},
    {"G", "2.6e10"},
    {"rho_m", "2700"},
    {"t1", "0.0012"},
    {"t2", "0.0008"},
    {"t3", "0.0012"},
    {"t4", "0.0008"},
    {"cz", "0.55"},
    {"alpha_deg", "5"},
    {"e_rel", "0.25"},
    {"rho", "1.225"},
    {"naca_family", "NACA 5"},
    {"naca_code", "23015"},
};

TEST(NacaBoxModel, DefaultWingGivesItsStepsSpeedsAndWallMass) {
  const NacaBoxResults r = cell_with();
  EXPECT_DOUBLE_EQ(r.inputs.number("S"), 6.5);
  EXPECT_QUOTED(r.geom.Abar, "0.05466026");
  EXPECT_QUOTED(r.geom.L_upper, "0.501535");
  EXPECT_QUOTED(r.geom.L_lower, "0.500442");
  EXPECT_QUOTED(r.geom.h_front, "0.107091");
  EXPECT_QUOTED(r.geom.h_rear, "0.082681");
  EXPECT_QUOTED(r.delta_coeff, "1191.749969");
  EXPECT_QUOTED(r.J_coeff, "0.0000100281");
  EXPECT_DOUBLE_EQ(r.box_ratio, 0.5);
  EXPECT_QUOTED(r.l_char, "0.59");
  EXPECT_QUOTED(r.l_box_char, "0.295");
  // The cell scales with the chord: its torsion constant with l^3, its height with l.
  EXPECT_DOUBLE_EQ(r.J_char, r.J_coeff * 0.59 * 0.59 * 0.59);
  EXPECT_DOUBLE_EQ(r.h_char, r.geom.h_rel * 0.59);
  EXPECT_QUOTED(r.integral_value, "10.918648");
  EXPECT_QUOTED(r.C_theta_theta, "25431.524");
  EXPECT_QUOTED(r.V_div, "95.238");
  EXPECT_QUOTED(r.V_div_kmh, "342.856");
  EXPECT_QUOTED(r.C_theta_theta_corr, "33908.698");
  EXPECT_QUOTED(r.V_div_corr, "109.971");
  EXPECT_QUOTED(r.V_div_corr_kmh, "395.896");
  EXPECT_QUOTED(r.integral_l_dy, "3.25");
  EXPECT_QUOTED(r.volume_total, "0.007746");
  EXPECT_QUOTED(r.mass_wing, "20.915");
}

TEST(NacaBoxModel, PiperWarriorCaseUsesTheComputedSurface) {
  const FieldTexts texts = field_texts(ModelKind::NacaBox, piper_warrior_23015);
  EXPECT_EQ(texts.at("S"), "15.7916");
  const NacaBoxResults r = compute_naca_box(read_inputs(ModelKind::NacaBox, texts));
  EXPECT_QUOTED(r.delta_coeff, "1450.941039");
  EXPECT_QUOTED(r.J_coeff, "0.0000128662");
  EXPECT_QUOTED(r.l_char, "1.432");
  EXPECT_QUOTED(r.integral_value, "1.078464");
  EXPECT_QUOTED(r.C_theta_theta, "310182.645");
  EXPECT_QUOTED(r.V_div, "119.218");
  EXPECT_QUOTED(r.V_div_kmh, "429.186");
  EXPECT_QUOTED(r.V_div_corr, "137.662");
  EXPECT_QUOTED(r.mass_wing, "46.329");
}

TEST(NacaBoxModel, DoublingEveryWallDoublesStiffnessAndMass) {
  const NacaBoxResults thin = cell_with();
  const NacaBoxResults thick = cell_with({{"t1", "0.002"}, {"t2", "0.002"}, {"t3", "0.002"}, {"t4", "0.002"}});
  EXPECT_DOUBLE_EQ(thick.J_coeff, 2 * thin.J_coeff);
  EXPECT_DOUBLE_EQ(thick.C_theta_theta, 2 * thin.C_theta_theta);
  EXPECT_DOUBLE_EQ(thick.mass_wing, 2 * thin.mass_wing);
  EXPECT_DOUBLE_EQ(thick.V_div, std::sqrt(2.0) * thin.V_div);
  EXPECT_DOUBLE_EQ(thick.V_div_corr, std::sqrt(2.0) * thin.V_div_corr);
}

TEST(NacaBoxModel, GivenGeometryGivesTheSameRecordAsBuildingIt) {
  const Inputs inputs = inputs_with(ModelKind::NacaBox);
  const NacaBoxResults built = compute_naca_box(inputs);
  const NacaBoxResults reused = compute_naca_box(inputs, segment_profile_geometry("NACA 4", "2412", 0.15, 0.65));
  EXPECT_EQ(reused.V_div, built.V_div);
  EXPECT_EQ(reused.mass_wing, built.mass_wing);
}

}  // namespace
}  // namespace orvanta
