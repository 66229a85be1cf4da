#include "orvanta/modules/safe_units.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace orvanta {
namespace {

struct Substitution {
  const char* input;
  const char* expected;
};

class SafeUnitsTable : public ::testing::TestWithParam<Substitution> {};

TEST_P(SafeUnitsTable, ReplacesTheSymbolWithItsAsciiText) {
  EXPECT_EQ(safe_units(std::string(GetParam().input)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(EveryCharacterOfTheTable, SafeUnitsTable,
                         ::testing::Values(Substitution{"m\u00B2", "m^2"}, Substitution{"m\u00B3", "m^3"},
                                           Substitution{"m\u2074", "m^4"}, Substitution{"\u03C1", "rho"},
                                           Substitution{"\u03B1", "alpha"}, Substitution{"\u03B7", "eta"},
                                           Substitution{"\u03B3", "gamma"}, Substitution{"\u03B4", "delta"},
                                           Substitution{"\u03B8", "theta"}, Substitution{"\u03C0", "pi"},
                                           Substitution{"x\u2080", "x0"}, Substitution{"x\u2081", "x1"},
                                           Substitution{"x\u2082", "x2"}, Substitution{"x\u2083", "x3"},
                                           Substitution{"x\u2084", "x4"}, Substitution{"x\u2085", "x5"},
                                           Substitution{"x\u2086", "x6"}, Substitution{"x\u2087", "x7"},
                                           Substitution{"x\u2088", "x8"}, Substitution{"x\u2089", "x9"},
                                           Substitution{"h\u0304", "hbar"}, Substitution{"a\u00B7b", "a * b"},
                                           Substitution{"a\u2212b", "a-b"}, Substitution{"a\u2013b", "a-b"},
                                           Substitution{"a\u2014b", "a-b"}, Substitution{"a\u2192b", "a->b"},
                                           Substitution{"a\u2264b", "a<=b"}, Substitution{"a\u2265b", "a>=b"},
                                           Substitution{"a\u2248b", "a~b"}, Substitution{"\u222B", "integral"},
                                           Substitution{"\u222E", "contour integral"},
                                           Substitution{"\u221A", "sqrt"}));

TEST(SafeUnits, ReplacesEveryOccurrenceInAFormula) {
  EXPECT_EQ(safe_units("V_D = \u221A(2\u00B7C\u03B8\u03B8 / (\u03C1\u00B7S))"),
            "V_D = sqrt(2 * Cthetatheta / (rho * S))");
  EXPECT_EQ(safe_units("\u03C1\u03C1"), "rhorho");
}

TEST(SafeUnits, LeavesSerbianLettersEmojiAndOtherMacronsUnchanged) {
  EXPECT_EQ(safe_units("čćšžđ ČĆŠŽĐ 🧮 📐"), "čćšžđ ČĆŠŽĐ 🧮 📐");
  // Only h with the combining macron is named; A with it stays as it is.
  EXPECT_EQ(safe_units("A\u0304 = 0.08"), "A\u0304 = 0.08");
}

TEST(SafeUnits, AbsentTextBecomesEmpty) { EXPECT_EQ(safe_units(std::optional<std::string>{}), ""); }

TEST(SafeUnits, NumberIsWrittenAsItsPlainText) {
  EXPECT_EQ(safe_units(18.0), "18.0");
  EXPECT_EQ(safe_units(0.00005), "5e-05");
}

TEST(SafeTableData, KeepsTheShapeAndSubstitutesEveryCell) {
  const TextTable table = {{"\u03C1", "kg/m\u00B3"}, {}, {"G", "N/m\u00B2", "\u2264 1"}};
  const TextTable expected = {{"rho", "kg/m^3"}, {}, {"G", "N/m^2", "<= 1"}};
  EXPECT_EQ(safe_table_data(table), expected);
}

}  // namespace
}  // namespace orvanta
