// The ASCII substitution of engineering symbols. The pairs are those of the
// substitution table (orvanta/presentation/output/safe_units.cpp).
#include "orvanta/presentation/output/safe_units.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace orvanta {
namespace {

bool is_ascii(const std::string& text) {
  for (unsigned char c : text) {
    if (c >= 0x80) return false;
  }
  return true;
}

TEST(SafeUnits, EngineeringSymbolsComeOutAsPlainAscii) {
  // Superscripts, Greek letters, subscripts, the macron of hbar, operators, arrows, integrals.
  const std::string symbols =
      "m\u00B2 m\u00B3 m\u2074 \u03C1\u03B1\u03B7\u03B3\u03B4\u03B8\u03C0 "
      "x\u2080\u2081\u2082\u2083\u2084\u2085\u2086\u2087\u2088\u2089 h\u0304 "
      "a\u00B7b a\u2212b a\u2013b a\u2014b a\u2192b a\u2264b a\u2265b a\u2248b \u222B \u222E \u221A";
  const std::string out = safe_units(symbols);
  EXPECT_TRUE(is_ascii(out)) << out;
}

TEST(SafeUnits, EachSymbolMapsToItsAsciiSpelling) {
  struct Case {
    const char* input;
    const char* expected;
  };
  for (const Case& c :
       {Case{"S [m\u00B2]", "S [m^2]"}, Case{"J [m\u2074]", "J [m^4]"}, Case{"h\u0304 = 0.12", "hbar = 0.12"},
        Case{"t\u2081", "t1"}, Case{"\u222E ds/t", "contour integral ds/t"}, Case{"\u03B7 \u2264 1", "eta <= 1"},
        Case{"a \u2192 b", "a -> b"}}) {
    EXPECT_EQ(safe_units(std::string(c.input)), c.expected) << c.input;
  }
}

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
