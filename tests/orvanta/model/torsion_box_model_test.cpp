// The thin-walled torsion-box model. Expected numbers are the digits
// of its worked example with the default inputs (docs/worked_examples.md, example 1, by hand) and of the Piper Warrior validation case.
#include "orvanta/model/torsion_box_model.h"

#include <gtest/gtest.h>

#include "orvanta/model/read_inputs.h"
#include "tests/orvanta/model/model_test_support.h"

namespace orvanta {
namespace {

using test_support::input_error_of;
using test_support::inputs_with;

// An empty list gives the worked example's default torsion box.
TorsionBoxResults box_with(const FieldTexts& typed = {}) {
  return compute_torsion_box(inputs_with(ModelKind::TorsionBox, typed));
}

// Without S, field_texts computes it: (1.6 + 1.36) / 2 · 10.67 = 15.7916.
const FieldTexts piper_warrior_box = {
    {"b", "10.67"},     {"ls", "1.6"},   {"ln", "1.36"},     {"eta", "0.7"},    {"kh", "0.15"},   {"x_front", "0.15"},
    {"x_rear", "0.65"}, {"G", "2.6e10"}, {"rho_m", "2700"},  {"t1", "0.0012"},  {"t2", "0.0008"}, {"t3", "0.0012"},
    {"t4", "0.0008"},   {"cz", "0.55"},  {"alpha_deg", "5"}, {"e_rel", "0.25"}, {"rho", "1.225"},
};

TEST(TorsionBoxModel, DefaultWingGivesTheWorkedStepsSpeedsAndMass) {
  const TorsionBoxResults r = box_with();
  EXPECT_DOUBLE_EQ(r.inputs.number("S"), 6.5);
  EXPECT_EQ(r.aircraft_class, "GA avion (Cessna 172)");
  EXPECT_QUOTED(r.k, "0.06");
  EXPECT_QUOTED(r.y_char, "3.5");
  EXPECT_QUOTED(r.l_char, "0.59");
  // Matches 0.12 · 2000 + 0.5 · 2000 = 1240 from the hand calculation of the untapered box.
  EXPECT_QUOTED(r.delta_linear_coeff, "1240");
  EXPECT_QUOTED(r.J_char, "2.3850e-6");
  // The thin-walled box scales J_coeff by l³, while the solid rectangle test uses l⁴.
  EXPECT_DOUBLE_EQ(r.J_char, r.J_coeff * r.l_char * r.l_char * r.l_char);
  EXPECT_QUOTED(r.integral_value, "10.918648");
  EXPECT_QUOTED(r.C_theta_theta, "29450.652");
  EXPECT_QUOTED(r.V_div, "102.488");
  EXPECT_QUOTED(r.V_div_kmh, "368.955");
  EXPECT_DOUBLE_EQ(r.gamma, 0.75);
  EXPECT_QUOTED(r.C_theta_theta_corr, "39267.536");
  EXPECT_QUOTED(r.V_div_corr, "118.342");
  EXPECT_QUOTED(r.V_div_corr_kmh, "426.033");
  EXPECT_QUOTED(r.vol_coeff, "0.00124");
  EXPECT_QUOTED(r.integral_l_dy, "3.25");
  EXPECT_QUOTED(r.volume_total, "0.00806");
  EXPECT_QUOTED(r.mass_wing, "21.762");
  EXPECT_DOUBLE_EQ(r.z0, 0.8);
  EXPECT_DOUBLE_EQ(r.z1, r.l_char);
  EXPECT_DOUBLE_EQ(r.Lt_eff, 0.75 * 5.0);
}

TEST(TorsionBoxModel, PiperWarriorCaseUsesTheComputedSurface) {
  // The surface text is filled in before reading, so the model reads S like any typed field.
  const FieldTexts texts = field_texts(ModelKind::TorsionBox, piper_warrior_box);
  EXPECT_EQ(texts.at("S"), "15.7916");
  const TorsionBoxResults r = compute_torsion_box(read_inputs(ModelKind::TorsionBox, texts));
  EXPECT_QUOTED(r.l_char, "1.432");
  EXPECT_QUOTED(r.J_char, "4.40474e-5");
  EXPECT_QUOTED(r.C_theta_theta, "361625.41");
  EXPECT_QUOTED(r.V_div, "128.725");
  EXPECT_QUOTED(r.V_div_kmh, "463.411");
  EXPECT_QUOTED(r.mass_wing, "49.459");
  EXPECT_QUOTED(r.V_div_corr, "148.639");
}

// ls 0.5 and ln 0.8 give k = (0.5 − 0.8) / 5 = −0.06 and l_char = 0.5 + 0.06 · 3.5 = 0.71. This
// model computes the case, while the other models reject it with the taper message.
TEST(TorsionBoxModel, ReverseTaperIsComputed) {
  const TorsionBoxResults r = box_with({{"ls", "0.5"}, {"ln", "0.8"}});
  EXPECT_QUOTED(r.k, "-0.06");
  EXPECT_QUOTED(r.l_char, "0.71");
  EXPECT_QUOTED(r.V_div, "75.313");
}

// Only a negative kh is rejected. Zero height passes validation and yields zero stiffness and zero
// speeds instead of an error.
TEST(TorsionBoxModel, ZeroRelativeHeightGivesZeroSpeeds) {
  const TorsionBoxResults r = box_with({{"kh", "0"}});
  EXPECT_EQ(r.J_coeff, 0.0);
  EXPECT_EQ(r.C_theta_theta, 0.0);
  EXPECT_EQ(r.V_div, 0.0);
  EXPECT_EQ(r.V_div_corr, 0.0);
}

// With both S and b zero the S message is expected, so the surface is checked first.
TEST(TorsionBoxModel, SurfaceIsCheckedBeforeTheSpanWhenSetDirectly) {
  Inputs inputs = inputs_with(ModelKind::TorsionBox);
  inputs.set("S", 0.0);
  inputs.set("b", 0.0);
  EXPECT_EQ(input_error_of([&] { validate_torsion_box(inputs); }), "Veličina S mora biti pozitivna.");
}

}  // namespace
}  // namespace orvanta
