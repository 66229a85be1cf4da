// Quellis' input fields: their table, the default texts (the reference wing)
// and how entry texts are read and refused, in the table's order
// (docs/guide.md, "Quellis' inputs").
#include <cmath>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "common/numtext/numtext.h"
#include "quellis/solver/errors.h"
#include "quellis/solver/galerkin_matrices.h"
#include "quellis/solver/parameter_fields.h"
#include "quellis/solver/twist_distribution.h"
#include "tests/quellis/solver/entry_texts.h"

namespace quellis {
namespace {

class Entries : public test_support::EntryTexts {
 public:
  explicit Entries(std::map<std::string, std::string> changed = {})
      : test_support::EntryTexts(parameter_fields(), std::move(changed)) {}
};

TEST(ParameterFields, TableInWindowOrderWithLabelsAndDefaultTexts) {
  const std::vector<ParameterField> expected = {
      {"L", "Semi-span L [m]", "5.0"},
      {"Cr", "Root chord Cr [m]", "0.8"},
      {"Ct", "Tip chord Ct [m]", "0.5"},
      {"x_front", "Front spar x1/c [-]", "0.15"},
      {"x_rear", "Rear spar x2/c [-]", "0.65"},
      {"h_rel", "Box height h/c [-]", "0.12"},
      {"t", "Wall thickness t [m]", "0.001"},
      {"G_GPa", "G [GPa]", "27.69"},
      {"ag", "Lift gradient ag [1/rad]", "4.7746482927568605"},
      {"e", "Rel. eccentricity e [-]", "0.25"},
      {"rho", "Air density rho [kg/m3]", "1.225"},
      {"alpha_deg", "Alpha [deg]", "18.0"},
      {"Cmac", "Cmac [-]", "0.0"},
      {"M", "Galerkin functions M [1-6]", "4"},
      {"V_max", "V_max [m/s]", "100.0"},
      {"graphs", "Graphs [1-16]", "6"},
  };
  const std::vector<ParameterField>& fields = parameter_fields();
  ASSERT_EQ(fields.size(), expected.size());
  for (std::size_t i = 0; i < fields.size(); ++i) {
    EXPECT_EQ(fields[i].key, expected[i].key);
    EXPECT_EQ(fields[i].label, expected[i].label);
    EXPECT_EQ(fields[i].default_text, expected[i].default_text);
  }
}

TEST(ReadWindowInputs, DefaultTextsGiveTheReferenceWing) {
  const WindowInputs in = read_window_inputs(Entries());
  const WingParameters reference;
  for (const RealField& field : real_fields()) {
    EXPECT_EQ(in.wing.*field.member, reference.*field.member) << field.name;
  }
  EXPECT_EQ(in.wing.M, 4);
  EXPECT_EQ(in.V_max, 100.0);
  EXPECT_EQ(in.graphs, 6);
}

TEST(ReadWindowInputs, NumbersMayCarryBlanksExponentsAndWholeDecimals) {
  const WindowInputs in =
      read_window_inputs(Entries({{"t", " 1e-3 "}, {"M", "5.0"}, {"graphs", "16"}, {"V_max", "2.5E2"}, {"L", "+6"}}));
  EXPECT_EQ(in.wing.t, 0.001);
  EXPECT_EQ(in.wing.M, 5);
  EXPECT_EQ(in.graphs, 16);
  EXPECT_EQ(in.V_max, 250.0);
  EXPECT_EQ(in.wing.L, 6.0);
}

struct ReadCase {
  std::string name;
  std::map<std::string, std::string> entries;
  std::string message;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class ReadWindowInputsRejects : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadWindowInputsRejects, WithTheFirstFailure) {
  try {
    read_window_inputs(Entries(GetParam().entries));
    FAIL() << "no error";
  } catch (const InputError& error) {
    EXPECT_EQ(error.what(), GetParam().message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, ReadWindowInputsRejects,
    testing::Values(
        ReadCase{"Letter", {{"Cr", "abc"}}, "Vrednost polja Root chord Cr [m] nije broj: 'abc'."},
        ReadCase{"DecimalComma", {{"rho", "1,225"}}, "Vrednost polja Air density rho [kg/m3] nije broj: '1,225'."},
        ReadCase{"Empty", {{"graphs", ""}}, "Vrednost polja Graphs [1-16] nije broj: ''."},
        ReadCase{
            "FirstNonNumberInFieldOrder", {{"e", "x"}, {"L", "y"}}, "Vrednost polja Semi-span L [m] nije broj: 'y'."},
        ReadCase{
            "NumberCheckBeforeRanges", {{"M", "9"}, {"graphs", "z"}}, "Vrednost polja Graphs [1-16] nije broj: 'z'."},
        ReadCase{"GraphsZero", {{"graphs", "0"}}, "Parametar Graphs [1-16] mora biti ceo broj od 1 do 16."},
        ReadCase{"GraphsSeventeen", {{"graphs", "17"}}, "Parametar Graphs [1-16] mora biti ceo broj od 1 do 16."},
        ReadCase{"GraphsFraction", {{"graphs", "2.5"}}, "Parametar Graphs [1-16] mora biti ceo broj od 1 do 16."},
        ReadCase{"GraphsNan", {{"graphs", "nan"}}, "Parametar Graphs [1-16] mora biti ceo broj od 1 do 16."},
        ReadCase{"MSeven", {{"M", "7"}}, "Parametar Galerkin functions M [1-6] mora biti ceo broj od 1 do 6."},
        ReadCase{"MFraction", {{"M", "3.5"}}, "Parametar Galerkin functions M [1-6] mora biti ceo broj od 1 do 6."},
        ReadCase{"MInfinite", {{"M", "inf"}}, "Parametar Galerkin functions M [1-6] mora biti ceo broj od 1 do 6."},
        ReadCase{"MBeforeGraphs",
                 {{"M", "0"}, {"graphs", "0"}},
                 "Parametar Galerkin functions M [1-6] mora biti ceo broj od 1 do 6."},
        ReadCase{"VMaxZero", {{"V_max", "0"}}, "Parametar V_max [m/s] mora biti pozitivan i konacan."},
        ReadCase{"VMaxInfinite", {{"V_max", "inf"}}, "Parametar V_max [m/s] mora biti pozitivan i konacan."},
        ReadCase{"VMaxNan", {{"V_max", "nan"}}, "Parametar V_max [m/s] mora biti pozitivan i konacan."},
        ReadCase{
            "VMaxBeforeModel", {{"V_max", "-1"}, {"L", "0"}}, "Parametar V_max [m/s] mora biti pozitivan i konacan."},
        // Speeds are shown with two decimals; from 1e13 m/s on a double no longer holds them.
        ReadCase{"VMaxLargestDouble",
                 {{"V_max", "1.7976931348623157e308"}},
                 "Parametar V_max [m/s] mora biti izmedju 0 i 1e+13."},
        ReadCase{"VMaxOneStepAboveTheShownDigits",
                 {{"V_max", "1.0000000000000002e13"}},
                 "Parametar V_max [m/s] mora biti izmedju 0 i 1e+13."},
        ReadCase{
            "ModelBeforeVMaxBound", {{"V_max", "1e308"}, {"L", "0"}}, "Parametar Semi-span L [m] mora biti pozitivan."},
        ReadCase{"InfiniteSpanReachesValidate", {{"L", "inf"}}, "Parametar Semi-span L [m] mora biti konacan broj."},
        ReadCase{"NanChordReachesValidate", {{"Cr", "nan"}}, "Parametar Root chord Cr [m] mora biti konacan broj."},
        ReadCase{"ZeroSpan", {{"L", "0"}}, "Parametar Semi-span L [m] mora biti pozitivan."},
        ReadCase{
            "SparsCrossed", {{"x_front", "0.7"}}, "Mora vaziti 0 <= Front spar x1/c [-] < Rear spar x2/c [-] <= 1."},
        ReadCase{"BoxHeight", {{"h_rel", "1.0"}}, "Parametar Box height h/c [-] mora biti izmedju 0 i 1."},
        ReadCase{"Eccentricity", {{"e", "1.5"}}, "Relativni ekscentricitet e mora biti izmedju -1 i 1."}),
    [](const auto& info) { return info.param.name; });

TEST(ReadWindowInputs, TakesTheHighestShownSpeedItself) {
  EXPECT_EQ(read_window_inputs(Entries(std::map<std::string, std::string>{{"V_max", "1e13"}})).V_max, 1e13);
}

// A dense atmosphere: the dynamic pressure leaves the range of double long
// before the speed does. The bound the message states is accepted, the next
// double above it is not, and the twists at the bound are numbers.
TEST(ReadWindowInputs, DenseAirBoundsVMaxByTheDynamicPressure) {
  const std::string prefix = "Parametar V_max [m/s] mora biti izmedju 0 i ";
  std::string message;
  try {
    read_window_inputs(Entries(std::map<std::string, std::string>{{"rho", "1e306"}}));
  } catch (const InputError& error) {
    message = error.what();
  }
  ASSERT_EQ(message.rfind(prefix, 0), 0u) << message;
  ASSERT_EQ(message.back(), '.');
  const std::string bound_text = message.substr(prefix.size(), message.size() - prefix.size() - 1);
  const double bound = *numtext::parse_number(bound_text);
  EXPECT_LT(bound, 100.0);

  const WindowInputs at_bound = read_window_inputs(Entries({{"rho", "1e306"}, {"V_max", bound_text}}));
  EXPECT_EQ(at_bound.V_max, bound);
  EXPECT_THROW(read_window_inputs(Entries({{"rho", "1e306"}, {"V_max", numtext::plain(std::nextafter(bound, 1e300))}})),
               InputError);
  const GalerkinMatrices m = galerkin_matrices(at_bound.wing);
  for (double value : twist_distribution(at_bound.wing, m, bound).twist) EXPECT_TRUE(std::isfinite(value));
}

TEST(ReadParameters, ReadsOnlyTheWingFieldsByTheSameRules) {
  std::vector<std::string> asked;
  const WingParameters p = read_parameters([&](std::string_view key) {
    asked.emplace_back(key);
    return key == "e" ? std::string("-0.1") : Entries()(key);
  });
  EXPECT_EQ(asked.size(), 14u);
  EXPECT_EQ(asked.back(), "M");
  EXPECT_EQ(p.e, -0.1);
  EXPECT_EQ(p.M, 4);
  EXPECT_THROW(read_parameters(Entries(std::map<std::string, std::string>{{"M", "3.5"}})), InputError);
  EXPECT_THROW(read_parameters(Entries(std::map<std::string, std::string>{{"L", "inf"}})), InputError);
}

}  // namespace
}  // namespace quellis
