// Number texts of both programs: the plain text is the shortest text that
// reads back as the same double, written the way Python's repr writes it
// (whole values with ".0", exponents with a sign and two digits); the formatted
// texts follow the {fmt} notations. Each case is the text Python's repr or {fmt}
// gives for the number.
#include "common/numtext/numtext.h"

#include <clocale>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include <tuple>

namespace {

struct PlainCase {
  double value;
  const char* text;
};

TEST(PlainNumberText, MatchesShortestRoundTripWithPythonStyleExponents) {
  const PlainCase cases[] = {
      {18.0, "18.0"},
      {2700.0, "2700.0"},
      {27690000000.0, "27690000000.0"},
      {5e-05, "5e-05"},
      {1e-05, "1e-05"},
      {1e+16, "1e+16"},
      {1.5e+17, "1.5e+17"},
      {0.0001, "0.0001"},
      {9999999999999998.0, "9999999999999998.0"},
      {0.5 * (1.6 + 1.36) * 10.67, "15.791599999999999"},
      {0.5 * (0.45 + 0.2) * 0.7, "0.22749999999999998"},
      {100.0 / 3.0, "33.333333333333336"},
      {0.1, "0.1"},
      {-2.5, "-2.5"},
      {0.0, "0.0"},
      {1.225, "1.225"},
      {std::numeric_limits<double>::infinity(), "inf"},
      {-std::numeric_limits<double>::infinity(), "-inf"},
      {std::nan(""), "nan"},
  };
  for (const auto& c : cases) EXPECT_EQ(numtext::plain(c.value), c.text) << c.text;
}

TEST(PlainNumberText, IntegersHaveNoPoint) {
  EXPECT_EQ(numtext::plain_int(2700), "2700");
  EXPECT_EQ(numtext::plain_int(-3), "-3");
}

TEST(FormattedNumberText, FixedExponentAndGeneral) {
  EXPECT_EQ(numtext::fixed(0.59), "0.590000");
  EXPECT_EQ(numtext::fixed(21.7623, 3), "21.762");
  EXPECT_EQ(numtext::exponent(2.769e10), "2.769000e+10");
  EXPECT_EQ(numtext::exponent(4.3570890549e-05, 10), "4.3570890549e-05");
  EXPECT_EQ(numtext::general(6.5, 9), "6.5");
  EXPECT_EQ(numtext::general(0.5 * (1.6 + 1.36) * 10.67, 9), "15.7916");
  EXPECT_EQ(numtext::general(65.0004, 9), "65.0004");
  EXPECT_EQ(numtext::general(1e-5, 9), "1e-05");
}

TEST(ParseNumber, AcceptsPointExponentAndBlanks) {
  EXPECT_EQ(numtext::parse_number("0.8"), 0.8);
  EXPECT_EQ(numtext::parse_number(" 2.769e10 "), 2.769e10);
  EXPECT_EQ(numtext::parse_number("-10"), -10.0);
  EXPECT_EQ(numtext::parse_number("+1.5"), 1.5);
  EXPECT_EQ(numtext::parse_number(".5"), 0.5);
  EXPECT_EQ(numtext::parse_number("1E-3"), 1e-3);
}

TEST(ParseNumber, RejectsCommaEmptyWordsAndNonFinite) {
  for (const char* text :
       {"0,8", "", "   ", "abc", "1.2.3", "12a", "inf", "nan", "-inf", "Infinity", "1e400", "+-1", "0x10", "1 2"}) {
    EXPECT_FALSE(numtext::parse_number(text).has_value()) << '"' << text << '"';
  }
}

TEST(ParseNumber, NonFiniteOnlyWhenAllowed) {
  EXPECT_TRUE(std::isinf(*numtext::parse_number("inf", true)));
  EXPECT_TRUE(std::isnan(*numtext::parse_number("nan", true)));
  EXPECT_EQ(*numtext::parse_number("-1e400", true), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(*numtext::parse_number("1e-400", true), 0.0);
}

// A value fixed point cannot show (its leading digit below the last decimal,
// or a dozen digits and more before the point) goes to exponent form.
TEST(FixedOrExponent, FixedWhereItShowsTheValueElseExponent) {
  const std::tuple<double, int, const char*> cases[] = {
      {208.5417451822, 3, "208.542"},
      {0.0, 6, "0.000000"},
      {-3.25, 2, "-3.25"},
      {0.001, 3, "0.001"},
      {0.00099, 3, "9.900e-04"},
      {1.2532321446e-147, 6, "1.253232e-147"},
      {999999999999.0, 1, "999999999999.0"},
      {1e12, 2, "1.00e+12"},
      {-7.98e148, 3, "-7.980e+148"},
  };
  for (const auto& [value, decimals, text] : cases) EXPECT_EQ(numtext::fixed_or_exponent(value, decimals), text);
}

// A Serbian desktop locale uses a decimal comma; texts must not follow it.
TEST(NumberTexts, IndependentOfCommaLocale) {
  const char* previous = std::setlocale(LC_ALL, nullptr);
  const std::string saved = previous ? previous : "C";
  ASSERT_NE(std::setlocale(LC_ALL, "sr_RS.UTF-8@latin"), nullptr) << "scripts/setup.sh makes this locale";
  ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  EXPECT_EQ(numtext::plain(2.5), "2.5");
  EXPECT_EQ(numtext::fixed(2.5, 2), "2.50");
  EXPECT_EQ(numtext::general(6.5, 9), "6.5");
  EXPECT_EQ(numtext::parse_number("0.8"), 0.8);
  EXPECT_FALSE(numtext::parse_number("0,8").has_value());
  std::setlocale(LC_ALL, saved.c_str());
}

}  // namespace
