// Every section model refuses bad inputs with a complete message, and when
// several inputs are wrong it names the one its checks reach first. The
// messages are the models' own texts (orvanta/model); each case makes the named fault
// and a later one, so a check run out of order names the wrong field.
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "orvanta/model/section_model.h"
#include "tests/orvanta/model/model_test_support.h"

namespace orvanta {
namespace {

// Runs each of the four section models on deliberately bad inputs and checks that the computation
// stops with the exact expected message. Each FailureCase names a model, a label, the field texts
// typed over that model's defaults and the full message. The single parameterised test builds the
// inputs, calls compute_section and compares the captured error text with that message. Most cases
// also set a second faulty field that a later check would reject, so a case passes only when its
// own check runs first. The cases within each model are listed in the order the checks run, though
// the test does not depend on that order.
struct FailureCase {
  // The model whose default field texts are the starting point and whose compute_section path is
  // run.
  ModelKind kind;
  // Case label; joined with the model's CLI name it becomes the test name, so it must be unique
  // within its model.
  const char* name;
  // Texts replacing the defaults for the named fields; fields not listed keep their default text.
  FieldTexts typed;
  // Full expected text, compared with EXPECT_EQ rather than as a substring, so any change to a
  // model's wording must be copied here.
  const char* message;
};

// Found by argument-dependent lookup in this namespace, so gtest prints a failing case as model
// name and label instead of the struct's raw bytes.
void PrintTo(const FailureCase& c, std::ostream* os) { *os << model_cli_name(c.kind) << " " << c.name; }

// Expected whenever a field cannot be read as a number, as with a decimal comma, an empty field or
// letters. In some models it also covers a non-positive span or chord, as in the zero_span,
// negative_root_chord and zero_tip_chord cases.
constexpr const char* not_numeric_message = "Proveri da li su sve ulazne vrednosti numeričke.";
// Spar-order message of the torsion box. The cases reject swapped spars, a rear spar at 1 and a
// front spar at 0, so both ends of the interval are excluded.
constexpr const char* spar = "Mora važiti 0 < x1/c < x2/c < 1 za položaj prednje i zadnje ramenjače.";
// The NACA-box form of the spar message. Equal spars at 0.4 also fail with it, so the order is
// strict.
constexpr const char* box_spar =
    "Mora važiti 0 < x1/c < x2/c < 1 za položaj prednje i zadnje ramenjače Torzione kutije.";
// Shared by the solid rectangle, solid NACA and NACA-box models when the tip chord exceeds the
// root chord. The torsion box has no such case because it computes reverse taper.
constexpr const char* taper = "Za trenutni integral pretpostavljeno je sužavanje krila: l_n ≤ l_s.";
// Expected for any code that is not all digits, including the empty code and "NACA".
constexpr const char* not_digits = "NACA oznaka mora biti numerička, npr. 2412 ili 23012.";
// For the NACA 4 family given five digits.
constexpr const char* four_digits = "Za NACA 4 koristi četvorocifrenu oznaku, npr. 2412.";
// For the NACA 5 family given four digits.
constexpr const char* five_digits = "Za NACA 5 koristi petocifrenu oznaku, npr. 23012.";
// Quotes the code, its three-digit mean line and the whole table of mean lines, so adding a mean
// line to the table changes this text and the 43012 text below.
constexpr const char* unknown_mean_line_99912 =
    "NACA 5 oznaka 99912: srednja linija 999 nije u tabeli profila. Srednje linije u tabeli: 210, 220, 230, 240, "
    "250, 231, 241, 251.";
// Expected when the code's last two digits are 00. This holds with zero camber (0000), with
// four-digit camber (2400) and with five-digit camber (23000).
constexpr const char* no_thickness = "NACA profil ima nultu efektivnu debljinu; proveri oznaku profila.";

// Most cases chain: each case's second field is the next case's fault. For example
// {"G","0"},{"rho_m","-1"} expects the G message, and the next case expects the rho_m message with
// t1 also wrong, which fixes the order G, rho_m, t1, and so on. In zero_root_chord_empties_S, a
// zero root chord with a zero angle still gives the not-numeric message, so reading fails before
// the angle check.
const std::vector<FailureCase> failure_cases = {
    // The torsion box: reading, the angle, positive values, the spars, the class,
    // the chord, the taper, the arm and the divergence relation.
    {ModelKind::TorsionBox, "decimal_comma", {{"ls", "0,8"}}, not_numeric_message},
    {ModelKind::TorsionBox, "empty_field", {{"G", ""}}, not_numeric_message},
    {ModelKind::TorsionBox, "negative_span_empties_S", {{"b", "-10"}}, not_numeric_message},
    {ModelKind::TorsionBox, "zero_root_chord_empties_S", {{"ls", "0"}, {"alpha_deg", "0"}}, not_numeric_message},
    {ModelKind::TorsionBox, "text_tip_chord", {{"ln", "abc"}}, not_numeric_message},
    {ModelKind::TorsionBox,
     "alpha_before_positivity",
     {{"alpha_deg", "0"}, {"G", "0"}},
     "Napadni ugao alpha mora biti veći od nule."},
    {ModelKind::TorsionBox, "G", {{"G", "0"}, {"rho_m", "-1"}}, "Veličina G mora biti pozitivna."},
    {ModelKind::TorsionBox, "rho_m", {{"rho_m", "-2700"}, {"t1", "0"}}, "Veličina rho_m mora biti pozitivna."},
    {ModelKind::TorsionBox, "t1", {{"t1", "0"}, {"t2", "0"}}, "Veličina t1 mora biti pozitivna."},
    {ModelKind::TorsionBox, "t2", {{"t2", "0"}, {"t3", "0"}}, "Veličina t2 mora biti pozitivna."},
    {ModelKind::TorsionBox, "t3", {{"t3", "0"}, {"t4", "0"}}, "Veličina t3 mora biti pozitivna."},
    {ModelKind::TorsionBox, "t4", {{"t4", "0"}, {"rho", "0"}}, "Veličina t4 mora biti pozitivna."},
    {ModelKind::TorsionBox,
     "negative_hbar_before_eta",
     {{"kh", "-0.12"}, {"eta", "0"}},
     "Veličina kh (relativna debljina hbar) ne sme biti negativna."},
    {ModelKind::TorsionBox, "rho_before_eta", {{"rho", "0"}, {"eta", "0"}}, "Veličina rho mora biti pozitivna."},
    {ModelKind::TorsionBox, "eta_before_spars", {{"eta", "0"}, {"x_rear", "1"}}, "eta mora biti veće od nule."},
    {ModelKind::TorsionBox, "spars_swapped", {{"x_front", "0.65"}, {"x_rear", "0.15"}}, spar},
    {ModelKind::TorsionBox, "rear_spar_at_trailing_edge", {{"x_rear", "1"}, {"aircraft_class", ""}}, spar},
    {ModelKind::TorsionBox, "front_spar_at_leading_edge", {{"x_front", "0"}}, spar},
    {ModelKind::TorsionBox, "empty_class", {{"aircraft_class", ""}}, "Izaberi klasu aviona iz padajuće liste."},
    {ModelKind::TorsionBox,
     "unknown_class",
     {{"aircraft_class", "Balon"}, {"eta", "2.7"}},
     "Izabrana klasa aviona nema definisanu korekciju."},
    {ModelKind::TorsionBox,
     "chord_before_arm",
     {{"eta", "2.7"}, {"e_rel", "0"}},
     "Tetiva u karakterističnom preseku mora biti pozitivna."},
    {ModelKind::TorsionBox,
     "zero_arm",
     {{"e_rel", "0"}},
     "Proizvod e * l mora biti pozitivan. Proveri relativno odstojanje e ili tetivu "
     "karakterističnog preseka."},
    {ModelKind::TorsionBox,
     "zero_lift_coefficient",
     {{"cz", "0"}},
     "Deljenje nulom u relaciji divergencije: imenilac rho * dC_z/dalpha * S * e * l jednak je "
     "nuli (proveri C_z)."},
    {ModelKind::TorsionBox,
     "negative_lift_coefficient",
     {{"cz", "-1.5"}},
     "Koren negativnog broja u relaciji divergencije: 2 * Cthetatheta / imenilac je negativan "
     "(proveri C_z i geometriju preseka)."},
    {ModelKind::TorsionBox,
     "overflowing_stiffness",
     {{"G", "1e308"}, {"kh", "1e5"}},
     "Računska greška: veličina Cthetatheta nije konačan broj (beskonačno ili NaN); proveri "
     "ulazne vrednosti."},
    // The solid rectangle.
    {ModelKind::SolidRect, "zero_span", {{"b", "0"}}, not_numeric_message},
    {ModelKind::SolidRect, "text_tip_chord", {{"ln", "x"}}, not_numeric_message},
    {ModelKind::SolidRect, "decimal_comma", {{"kh", "0,12"}}, not_numeric_message},
    {ModelKind::SolidRect, "kh", {{"kh", "0"}, {"G", "0"}}, "Veličina kh mora biti pozitivna."},
    {ModelKind::SolidRect, "G", {{"G", "-1"}, {"rho_m", "0"}}, "Veličina G mora biti pozitivna."},
    {ModelKind::SolidRect, "rho_m", {{"rho_m", "0"}, {"rho", "0"}}, "Veličina rho_m mora biti pozitivna."},
    {ModelKind::SolidRect, "rho", {{"rho", "0"}, {"eta", "0"}}, "Veličina rho mora biti pozitivna."},
    {ModelKind::SolidRect, "eta", {{"eta", "0"}, {"e_rel", "0"}}, "Veličina eta mora biti pozitivna."},
    {ModelKind::SolidRect, "e_rel", {{"e_rel", "0"}, {"alpha_deg", "0"}}, "Veličina e_rel mora biti pozitivna."},
    {ModelKind::SolidRect, "alpha_deg", {{"alpha_deg", "0"}, {"ln", "0.8"}}, "Veličina alpha_deg mora biti pozitivna."},
    {ModelKind::SolidRect, "widening_before_hbar", {{"ln", "0.81"}, {"kh", "1"}}, taper},
    {ModelKind::SolidRect, "reverse_taper", {{"ln", "0.9"}}, taper},
    {ModelKind::SolidRect,
     "hbar_one",
     {{"kh", "1"}},
     "Za puni pravougaoni presek pretpostavljeno je hbar < 1, tj. visina manja od tetive."},
    {ModelKind::SolidRect,
     "unknown_class",
     {{"aircraft_class", "Zmaj"}},
     "Izabrana klasa aviona nema definisanu korekciju."},
    {ModelKind::SolidRect,
     "section_beyond_zero_chord",
     {{"eta", "3"}},
     "Tetiva u karakterističnom preseku mora biti pozitivna."},
    {ModelKind::SolidRect,
     "zero_lift_coefficient",
     {{"cz", "0"}},
     "Deljenje nulom u relaciji divergencije: imenilac rho * dC_z/dalpha * S * e * l jednak je "
     "nuli (proveri C_z)."},
    {ModelKind::SolidRect,
     "negative_lift_coefficient",
     {{"cz", "-0.5"}},
     "Koren negativnog broja u relaciji divergencije: 2 * Cthetatheta / imenilac je negativan "
     "(proveri C_z i geometriju preseka)."},
    {ModelKind::SolidRect,
     "vanishing_air_density",
     {{"rho", "1e-320"}},
     "Računska greška: veličina V_div nije konačan broj (beskonačno ili NaN); proveri ulazne "
     "vrednosti."},
    // The solid NACA airfoil: the code is checked after the taper.
    {ModelKind::FullNaca, "negative_root_chord", {{"ls", "-0.8"}}, not_numeric_message},
    {ModelKind::FullNaca, "text_density", {{"rho", "gust"}}, not_numeric_message},
    {ModelKind::FullNaca, "G", {{"G", "0"}, {"rho_m", "0"}}, "Veličina G mora biti pozitivna."},
    {ModelKind::FullNaca, "rho_m", {{"rho_m", "0"}, {"rho", "0"}}, "Veličina rho_m mora biti pozitivna."},
    {ModelKind::FullNaca, "rho", {{"rho", "0"}, {"eta", "0"}}, "Veličina rho mora biti pozitivna."},
    {ModelKind::FullNaca, "eta", {{"eta", "0"}, {"e_rel", "0"}}, "Veličina eta mora biti pozitivna."},
    {ModelKind::FullNaca, "e_rel", {{"e_rel", "0"}, {"alpha_deg", "0"}}, "Veličina e_rel mora biti pozitivna."},
    {ModelKind::FullNaca, "alpha_deg", {{"alpha_deg", "-3"}, {"ln", "0.8"}}, "Veličina alpha_deg mora biti pozitivna."},
    {ModelKind::FullNaca, "widening_before_code", {{"ln", "0.9"}, {"naca_code", "x"}}, taper},
    {ModelKind::FullNaca,
     "unoffered_family",
     {{"naca_family", "NACA 6"}, {"naca_code", "x"}},
     "Nepoznata porodica profila. Dozvoljene porodice: \"NACA 4\", \"NACA 5\"."},
    {ModelKind::FullNaca, "empty_code", {{"naca_code", ""}}, not_digits},
    {ModelKind::FullNaca, "letters_in_code", {{"naca_code", "24a2"}}, not_digits},
    {ModelKind::FullNaca, "five_digits_as_naca4", {{"naca_code", "23015"}}, four_digits},
    {ModelKind::FullNaca, "four_digits_as_naca5", {{"naca_family", "NACA 5"}, {"naca_code", "2412"}}, five_digits},
    {ModelKind::FullNaca,
     "mean_line_not_in_table_before_class",
     {{"naca_family", "NACA 5"}, {"naca_code", "99912"}, {"aircraft_class", "Balon"}},
     unknown_mean_line_99912},
    {ModelKind::FullNaca,
     "unknown_class",
     {{"aircraft_class", ""}, {"naca_code", "0000"}},
     "Izabrana klasa aviona nema definisanu korekciju."},
    {ModelKind::FullNaca, "zero_thickness_and_camber", {{"naca_code", "0000"}, {"eta", "3"}}, no_thickness},
    {ModelKind::FullNaca, "camber_without_thickness", {{"naca_code", "2400"}}, no_thickness},
    {ModelKind::FullNaca,
     "five_digit_camber_without_thickness",
     {{"naca_family", "NACA 5"}, {"naca_code", "23000"}},
     no_thickness},
    {ModelKind::FullNaca,
     "section_beyond_zero_chord",
     {{"eta", "3"}},
     "Tetiva u karakterističnom preseku mora biti pozitivna."},
    {ModelKind::FullNaca,
     "zero_lift_coefficient",
     {{"cz", "0"}},
     "Deljenje nulom u relaciji divergencije: imenilac rho * dC_z/dalpha * S * e * l jednak je "
     "nuli (proveri C_z)."},
    {ModelKind::FullNaca,
     "negative_lift_coefficient",
     {{"cz", "-1"}},
     "Koren negativnog broja u relaciji divergencije: 2 * Cthetatheta / imenilac je negativan "
     "(proveri C_z i geometriju preseka)."},
    // The torsion box in a NACA airfoil: its spars are checked after the taper, its code after the spars.
    {ModelKind::NacaBox, "text_wall", {{"t2", "thin"}}, not_numeric_message},
    {ModelKind::NacaBox, "zero_tip_chord", {{"ln", "0"}}, not_numeric_message},
    {ModelKind::NacaBox, "G", {{"G", "0"}, {"rho_m", "0"}}, "Veličina G mora biti pozitivna."},
    {ModelKind::NacaBox, "rho_m", {{"rho_m", "0"}, {"rho", "0"}}, "Veličina rho_m mora biti pozitivna."},
    {ModelKind::NacaBox, "rho", {{"rho", "0"}, {"eta", "0"}}, "Veličina rho mora biti pozitivna."},
    {ModelKind::NacaBox, "eta", {{"eta", "0"}, {"e_rel", "0"}}, "Veličina eta mora biti pozitivna."},
    {ModelKind::NacaBox, "e_rel", {{"e_rel", "0"}, {"alpha_deg", "0"}}, "Veličina e_rel mora biti pozitivna."},
    {ModelKind::NacaBox, "alpha_deg", {{"alpha_deg", "0"}, {"t1", "0"}}, "Veličina alpha_deg mora biti pozitivna."},
    {ModelKind::NacaBox, "t1", {{"t1", "0"}, {"t2", "0"}}, "Veličina t1 mora biti pozitivna."},
    {ModelKind::NacaBox, "t2", {{"t2", "0"}, {"t3", "0"}}, "Veličina t2 mora biti pozitivna."},
    {ModelKind::NacaBox, "t3", {{"t3", "0"}, {"t4", "0"}}, "Veličina t3 mora biti pozitivna."},
    {ModelKind::NacaBox, "t4", {{"t4", "0"}, {"x_front", "0"}}, "Veličina t4 mora biti pozitivna."},
    {ModelKind::NacaBox, "x_front", {{"x_front", "0"}, {"x_rear", "0"}}, "Veličina x_front mora biti pozitivna."},
    {ModelKind::NacaBox, "x_rear", {{"x_rear", "-0.65"}, {"ln", "0.8"}}, "Veličina x_rear mora biti pozitivna."},
    {ModelKind::NacaBox, "widening_before_spars", {{"ln", "0.9"}, {"x_rear", "1"}}, taper},
    {ModelKind::NacaBox, "spars_together", {{"x_front", "0.4"}, {"x_rear", "0.4"}, {"naca_code", "x"}}, box_spar},
    {ModelKind::NacaBox, "rear_spar_at_trailing_edge", {{"x_rear", "1"}}, box_spar},
    {ModelKind::NacaBox,
     "letters_in_code",
     {{"naca_code", "NACA"}},
     "NACA oznaka mora biti numerička, npr. 2412 ili 23012."},
    {ModelKind::NacaBox,
     "five_digits_as_naca4",
     {{"naca_code", "23015"}},
     "Za NACA 4 koristi četvorocifrenu oznaku, npr. 2412."},
    {ModelKind::NacaBox,
     "four_digits_as_naca5",
     {{"naca_family", "NACA 5"}},
     "Za NACA 5 koristi petocifrenu oznaku, npr. 23012."},
    {ModelKind::NacaBox,
     "mean_line_not_in_table",
     {{"naca_family", "NACA 5"}, {"naca_code", "43012"}},
     "NACA 5 oznaka 43012: srednja linija 430 nije u tabeli profila. Srednje linije u tabeli: 210, 220, 230, "
     "240, 250, 231, 241, 251."},
    {ModelKind::NacaBox,
     "unknown_class_before_thickness",
     {{"aircraft_class", "Lovacki avion"}, {"naca_code", "0000"}},
     "Izabrana klasa aviona nema definisanu korekciju."},
    {ModelKind::NacaBox, "zero_thickness_as_in_the_solid_model", {{"naca_code", "0000"}, {"eta", "3"}}, no_thickness},
    {ModelKind::NacaBox,
     "five_digit_camber_without_thickness",
     {{"naca_family", "NACA 5"}, {"naca_code", "23000"}},
     no_thickness},
    {ModelKind::NacaBox,
     "section_beyond_zero_chord",
     {{"eta", "3"}},
     "Tetiva u karakterističnom preseku mora biti pozitivna."},
    {ModelKind::NacaBox,
     "zero_lift_coefficient",
     {{"cz", "0"}},
     "Deljenje nulom u relaciji divergencije: imenilac rho * dC_z/dalpha * S * e * l jednak je "
     "nuli (proveri C_z)."}};

// Only binds FailureCase as the parameter type; there is no setup or teardown.
class SectionModelFailure : public ::testing::TestWithParam<FailureCase> {};

// One instance per table entry. Each checks the first message the model reaches, not every message
// the inputs would trigger.
TEST_P(SectionModelFailure, RaisesTheFirstApplicableMessage) {
  // A reference into the parameter that gtest holds for this test.
  const FailureCase& c = GetParam();
  // The lambda captures c by reference and overlays c.typed on the model's defaults before
  // computing. The case fails unless the computation stops with exactly c.message.
  EXPECT_EQ(test_support::input_error_of([&] { compute_section(c.kind, test_support::inputs_with(c.kind, c.typed)); }),
            c.message);
}

// ValuesIn takes the cases from the vector, and InOrderOfChecks prefixes every generated test
// name.
INSTANTIATE_TEST_SUITE_P(InOrderOfChecks, SectionModelFailure, ::testing::ValuesIn(failure_cases),
                         [](const auto& info) {
                           // For example, the TorsionBox case "G" becomes the model's CLI name, an
                           // underscore, then G. gtest accepts only letters, digits and
                           // underscores here and rejects duplicate names, so labels must follow
                           // both rules.
                           return std::string(model_cli_name(info.param.kind)) + "_" + info.param.name;
                         });

}  // namespace
}  // namespace orvanta
