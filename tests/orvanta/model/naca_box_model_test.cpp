#include "orvanta/model/naca_box_model.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model_test_support.h"
#include "orvanta/model/read_inputs.h"

namespace orvanta {
namespace {

using testing::input_error_of;
using testing::inputs_with;

NacaBoxResults cell_with(const FieldTexts& typed = {}) {
  return compute_naca_box(inputs_with(ModelKind::NacaBox, typed));
}

const FieldTexts piper_warrior_23015 = {
    {"b", "10.67"},     {"ls", "1.6"},      {"ln", "1.36"},   {"eta", "0.7"},     {"x_front", "0.15"},
    {"x_rear", "0.65"}, {"G", "2.6e10"},    {"rho_m", "2700"}, {"t1", "0.0012"},  {"t2", "0.0008"},
    {"t3", "0.0012"},   {"t4", "0.0008"},   {"cz", "0.55"},   {"alpha_deg", "5"}, {"e_rel", "0.25"},
    {"rho", "1.225"},   {"naca_family", "NACA 5"}, {"naca_code", "23015"},
};

TEST(NacaBoxModel, DefaultWingGivesTheDocumentedStepsSpeedsAndWallMass) {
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

TEST(NacaBoxModel, PiperWarriorWithTheStoredSurfaceGivesTheStoredSpeed) {
  Inputs inputs = inputs_with(ModelKind::NacaBox, piper_warrior_23015);
  inputs.set("S", 15.79);
  EXPECT_QUOTED(compute_naca_box(inputs).V_div, "119.224");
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
  const NacaBoxResults reused =
      compute_naca_box(inputs, segment_profile_geometry("NACA 4", "2412", 0.15, 0.65));
  EXPECT_EQ(reused.V_div, built.V_div);
  EXPECT_EQ(reused.mass_wing, built.mass_wing);
}

struct FailureCase {
  const char* name;
  FieldTexts typed;
  const char* message;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class NacaBoxFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(NacaBoxFailure, RaisesTheFirstApplicableMessage) {
  const FailureCase& c = GetParam();
  EXPECT_EQ(input_error_of([&] { cell_with(c.typed); }), c.message);
}

constexpr const char* numeric = "Proveri da li su sve ulazne vrednosti numeričke.";
constexpr const char* spar =
    "Mora važiti 0 < x1/c < x2/c < 1 za položaj prednje i zadnje ramenjače Torzione kutije.";

INSTANTIATE_TEST_SUITE_P(
    InOrderOfChecks, NacaBoxFailure,
    ::testing::Values(
        FailureCase{"text_wall", {{"t2", "thin"}}, numeric},
        FailureCase{"zero_tip_chord", {{"ln", "0"}}, numeric},
        FailureCase{"G", {{"G", "0"}, {"rho_m", "0"}}, "Veličina G mora biti pozitivna."},
        FailureCase{"rho_m", {{"rho_m", "0"}, {"rho", "0"}}, "Veličina rho_m mora biti pozitivna."},
        FailureCase{"rho", {{"rho", "0"}, {"eta", "0"}}, "Veličina rho mora biti pozitivna."},
        FailureCase{"eta", {{"eta", "0"}, {"e_rel", "0"}}, "Veličina eta mora biti pozitivna."},
        FailureCase{"e_rel", {{"e_rel", "0"}, {"alpha_deg", "0"}}, "Veličina e_rel mora biti pozitivna."},
        FailureCase{"alpha_deg", {{"alpha_deg", "0"}, {"t1", "0"}}, "Veličina alpha_deg mora biti pozitivna."},
        FailureCase{"t1", {{"t1", "0"}, {"t2", "0"}}, "Veličina t1 mora biti pozitivna."},
        FailureCase{"t2", {{"t2", "0"}, {"t3", "0"}}, "Veličina t2 mora biti pozitivna."},
        FailureCase{"t3", {{"t3", "0"}, {"t4", "0"}}, "Veličina t3 mora biti pozitivna."},
        FailureCase{"t4", {{"t4", "0"}, {"x_front", "0"}}, "Veličina t4 mora biti pozitivna."},
        FailureCase{"x_front", {{"x_front", "0"}, {"x_rear", "0"}}, "Veličina x_front mora biti pozitivna."},
        FailureCase{"x_rear", {{"x_rear", "-0.65"}, {"ln", "0.8"}}, "Veličina x_rear mora biti pozitivna."},
        FailureCase{"untapered_before_spars",
                    {{"ln", "0.8"}, {"x_rear", "1"}},
                    "Za trenutni integral pretpostavljeno je sužavanje krila: l_n < l_s."},
        FailureCase{"spars_together", {{"x_front", "0.4"}, {"x_rear", "0.4"}, {"naca_code", "x"}}, spar},
        FailureCase{"rear_spar_at_trailing_edge", {{"x_rear", "1"}}, spar},
        FailureCase{"letters_in_code", {{"naca_code", "NACA"}}, "NACA oznaka mora biti numerička, npr. 2412 ili 23012."},
        FailureCase{"five_digits_as_naca4", {{"naca_code", "23015"}},
                    "Za NACA 4 koristi četvorocifrenu oznaku, npr. 2412."},
        FailureCase{"four_digits_as_naca5", {{"naca_family", "NACA 5"}},
                    "Za NACA 5 koristi petocifrenu oznaku, npr. 23012."},
        FailureCase{"unknown_class", {{"aircraft_class", "Lovacki avion"}},
                    "Izabrana klasa aviona nema definisanu korekciju."},
        FailureCase{"section_beyond_zero_chord", {{"eta", "3"}},
                    "Tetiva u karakterističnom preseku mora biti pozitivna."},
        FailureCase{"zero_lift_coefficient", {{"cz", "0"}},
                    "Deljenje nulom u relaciji divergencije: imenilac rho * dC_z/dalpha * S * e * l jednak je "
                    "nuli (proveri C_z)."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvanta
