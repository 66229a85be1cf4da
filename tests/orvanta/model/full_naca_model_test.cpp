#include "orvanta/model/full_naca_model.h"

#include <gtest/gtest.h>

#include "model_test_support.h"
#include "orvanta/model/read_inputs.h"

namespace orvanta {
namespace {

using testing::input_error_of;
using testing::inputs_with;

FullNacaResults airfoil_with(const FieldTexts& typed = {}) {
  return compute_full_naca(inputs_with(ModelKind::FullNaca, typed));
}

const FieldTexts missile_fin_0012 = {
    {"b", "0.7"},      {"ls", "0.45"},     {"ln", "0.2"},        {"eta", "0.7"},     {"G", "2.8e10"},
    {"rho_m", "2700"}, {"cz", "0.5"},      {"alpha_deg", "5.5"}, {"e_rel", "0.25"},  {"rho", "1.225"},
    {"naca_family", "NACA 4"}, {"naca_code", "0012"},
};

TEST(FullNacaModel, DefaultWingGivesTheDocumentedStepsSpeedsAndMass) {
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

TEST(FullNacaModel, MissileFinWithTheStoredSurfaceGivesTheStoredSpeed) {
  Inputs inputs = inputs_with(ModelKind::FullNaca, missile_fin_0012);
  inputs.set("S", 0.12);
  EXPECT_QUOTED(compute_full_naca(inputs).V_div, "4644.855");
}

TEST(FullNacaModel, SectionCloseToTheZeroChordIsStillComputed) {
  const FullNacaResults r = airfoil_with({{"eta", "2.5"}});
  EXPECT_QUOTED(r.l_char, "0.05");
  EXPECT_GT(r.V_div, 0.0);
}

TEST(FullNacaModel, CodeIsTrimmedWhenRead) {
  EXPECT_EQ(airfoil_with({{"naca_code", "  2412 "}}).inputs.text("naca_code"), "2412");
}

struct FailureCase {
  const char* name;
  FieldTexts typed;
  const char* message;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class FullNacaFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(FullNacaFailure, RaisesTheFirstApplicableMessage) {
  const FailureCase& c = GetParam();
  EXPECT_EQ(input_error_of([&] { airfoil_with(c.typed); }), c.message);
}

constexpr const char* numeric = "Proveri da li su sve ulazne vrednosti numeričke.";
constexpr const char* not_digits = "NACA oznaka mora biti numerička, npr. 2412 ili 23012.";
constexpr const char* four_digits = "Za NACA 4 koristi četvorocifrenu oznaku, npr. 2412.";
constexpr const char* five_digits = "Za NACA 5 koristi petocifrenu oznaku, npr. 23012.";
constexpr const char* no_thickness = "NACA profil ima nultu efektivnu debljinu; proveri oznaku profila.";

INSTANTIATE_TEST_SUITE_P(
    InOrderOfChecks, FullNacaFailure,
    ::testing::Values(
        FailureCase{"negative_root_chord", {{"ls", "-0.8"}}, numeric},
        FailureCase{"text_density", {{"rho", "gust"}}, numeric},
        FailureCase{"G", {{"G", "0"}, {"rho_m", "0"}}, "Veličina G mora biti pozitivna."},
        FailureCase{"rho_m", {{"rho_m", "0"}, {"rho", "0"}}, "Veličina rho_m mora biti pozitivna."},
        FailureCase{"rho", {{"rho", "0"}, {"eta", "0"}}, "Veličina rho mora biti pozitivna."},
        FailureCase{"eta", {{"eta", "0"}, {"e_rel", "0"}}, "Veličina eta mora biti pozitivna."},
        FailureCase{"e_rel", {{"e_rel", "0"}, {"alpha_deg", "0"}}, "Veličina e_rel mora biti pozitivna."},
        FailureCase{"alpha_deg", {{"alpha_deg", "-3"}, {"ln", "0.8"}}, "Veličina alpha_deg mora biti pozitivna."},
        FailureCase{"untapered_before_code",
                    {{"ln", "0.8"}, {"naca_code", "x"}},
                    "Za trenutni integral pretpostavljeno je sužavanje krila: l_n < l_s."},
        FailureCase{"empty_code", {{"naca_code", ""}}, not_digits},
        FailureCase{"letters_in_code", {{"naca_code", "24a2"}}, not_digits},
        FailureCase{"five_digits_as_naca4", {{"naca_code", "23015"}}, four_digits},
        FailureCase{"four_digits_as_naca5", {{"naca_family", "NACA 5"}, {"naca_code", "2412"}}, five_digits},
        FailureCase{"unknown_class", {{"aircraft_class", ""}, {"naca_code", "0000"}},
                    "Izabrana klasa aviona nema definisanu korekciju."},
        FailureCase{"zero_thickness_and_camber", {{"naca_code", "0000"}, {"eta", "3"}}, no_thickness},
        FailureCase{"camber_without_thickness", {{"naca_code", "2400"}}, no_thickness},
        FailureCase{"five_digit_camber_without_thickness",
                    {{"naca_family", "NACA 5"}, {"naca_code", "23000"}},
                    no_thickness},
        FailureCase{"section_beyond_zero_chord", {{"eta", "3"}},
                    "Tetiva u karakterističnom preseku mora biti pozitivna."},
        FailureCase{"zero_lift_coefficient", {{"cz", "0"}},
                    "Deljenje nulom u relaciji divergencije: imenilac rho * dC_z/dalpha * S * e * l jednak je "
                    "nuli (proveri C_z)."},
        FailureCase{"negative_lift_coefficient", {{"cz", "-1"}},
                    "Koren negativnog broja u relaciji divergencije: 2 * Cthetatheta / imenilac je negativan "
                    "(proveri C_z i geometriju preseka)."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvanta
