// A value typed with a unit must read as exactly the double of the same value
// typed in the field's own unit. Expected texts are typed by hand in the base
// unit; both sides are read by the programs' own number reader and compared
// with ==, so a conversion that multiplies by a rounded power of ten fails
// here (1.3 * 0.001 and 4.1 * 0.01 are each one unit in the last place off).
#include <gtest/gtest.h>

#include <string>

#include "common/language/language.h"
#include "common/numtext/numtext.h"
#include "common/units/unit_text.h"

namespace {

using units::Dimension;
using units::KeyUnit;

const KeyUnit thickness{"t1", Dimension::Length, "m"};
const KeyUnit modulus_pa{"G", Dimension::Pressure, "Pa"};
const KeyUnit modulus_gpa{"G_GPa", Dimension::Pressure, "GPa"};
const KeyUnit material_density{"rho_m", Dimension::Density, "kg/m3"};
const KeyUnit speed{"V_max", Dimension::Speed, "m/s"};
const KeyUnit plain{"eta", Dimension::Number, ""};

struct Conversion {
  const KeyUnit& key;
  const char* typed;
  const char* base_text;  // the same value typed in the key's base unit
};

TEST(UnitText, AUnitGivesExactlyTheDoubleOfTheBaseUnitValue) {
  const Conversion cases[] = {
      {modulus_pa, "27.69GPa", "27690000000"},
      {modulus_pa, "27.69 GPa", "2.769e10"},
      {modulus_pa, "70.1e3MPa", "70100000000"},
      {modulus_pa, "101.325kPa", "101325"},
      {modulus_pa, "2.769e10 N/m2", "27690000000"},
      {modulus_pa, "2.769e10Pa", "27690000000"},
      {modulus_pa, "-0.5GPa", "-500000000"},
      {modulus_gpa, "27.69e9Pa", "27.69"},
      {modulus_gpa, "70.1e9 N/m2", "70.1"},  // 70.1e9 / 1e9 is one unit in the last place off 70.1
      {modulus_gpa, "700MPa", "0.7"},        // and 7e8 / 1e9 off 0.7
      {modulus_gpa, "27.69GPa", "27.69"},
      {thickness, "1mm", "0.001"},
      {thickness, "1 mm", "1e-3"},
      {thickness, "  1.3mm  ", "0.0013"},  // 1.3 * 0.001 is not 0.0013
      {thickness, "4.1cm", "0.041"},       // 4.1 * 0.01 is not 0.041
      {thickness, "1e-3mm", "0.000001"},
      {thickness, "+.5 mm", "0.0005"},
      {thickness, "0.001m", "0.001"},
      {material_density, "2.7g/cm3", "2700"},
      {material_density, "1.225e-3 g/cm3", "1.225"},  // 0.001225 * 1000 is not 1.225
      {material_density, "2700kg/m3", "2700"},
      // km/h is the one non-decimal unit: the km/h value in m/h, divided by 3600.
      {speed, "360km/h", "100"},
      {speed, "100 km/h", "27.77777777777778"},
      {speed, "36e-1km/h", "1"},
      {speed, "100m/s", "100"},
  };
  for (const Conversion& c : cases) {
    SCOPED_TRACE(std::string(c.key.key) + " = '" + c.typed + "'");
    const units::UnitText result = units::to_base_unit_text(c.key, c.typed);
    ASSERT_TRUE(result.ok()) << result.error;
    const auto converted = numtext::parse_number(result.text);
    const auto expected = numtext::parse_number(c.base_text);
    ASSERT_TRUE(converted.has_value()) << result.text;
    ASSERT_TRUE(expected.has_value());
    EXPECT_EQ(*converted, *expected) << result.text;
  }
}

TEST(UnitText, TheDecimalUnitsMoveOnlyTheExponentOfTheNumberAsWritten) {
  EXPECT_EQ(units::to_base_unit_text(thickness, "1mm").text, "1e-3");
  EXPECT_EQ(units::to_base_unit_text(modulus_pa, "27.69GPa").text, "27.69e9");
  EXPECT_EQ(units::to_base_unit_text(modulus_gpa, "27.69e9Pa").text, "27.69e0");
}

// Every text the fields read today keeps its exact meaning, and texts that are
// no number followed by a unit are left for the field's reader to reject.
TEST(UnitText, ATextWithoutAUnitIsReturnedUnchanged) {
  const char* texts[] = {"27.69e9", " 0.001 ", "-1.5E+3", "inf", "nan", "", "abc", "1,5", "27,69GPa", "1.2.3"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    for (const KeyUnit* key : {&modulus_pa, &thickness, &plain}) {
      const units::UnitText result = units::to_base_unit_text(*key, text);
      EXPECT_TRUE(result.ok()) << result.error;
      EXPECT_EQ(result.text, text);
    }
  }
  EXPECT_FALSE(numtext::parse_number(units::to_base_unit_text(modulus_pa, "27,69GPa").text).has_value());
}

struct Failure {
  const KeyUnit& key;
  const char* typed;
  const char* message;
};

TEST(UnitText, AWrongUnitIsAnErrorNamingTheKeyAndTheUnit) {
  const Failure cases[] = {
      // a unit of another dimension
      {modulus_pa, "2700kg/m3", "G: 'kg/m3' is not a unit of a modulus or pressure (Pa, kPa, MPa, GPa, N/m2)"},
      {thickness, "1 GPa", "t1: 'GPa' is not a unit of a length (m, cm, mm)"},
      {material_density, "2.7 m", "rho_m: 'm' is not a unit of a density (kg/m3, g/cm3)"},
      {speed, "100 m", "V_max: 'm' is not a unit of a speed (m/s, km/h)"},
      // an unknown unit, letter case included: mPa is not MPa
      {modulus_pa, "4e6 psi", "G: 'psi' is not a known unit; a modulus or pressure takes Pa, kPa, MPa, GPa, N/m2"},
      {modulus_pa, "27.69e3mPa", "G: 'mPa' is not a known unit; a modulus or pressure takes Pa, kPa, MPa, GPa, N/m2"},
      {thickness, "1em", "t1: 'em' is not a known unit; a length takes m, cm, mm"},
      {thickness, "1 k m", "t1: 'k m' is not a known unit; a length takes m, cm, mm"},
      // a unit on a plain number
      {plain, "0.7m", "eta: 'm' given, but eta is a plain number and takes no unit"},
      {plain, "0.7 xyz", "eta: 'xyz' given, but eta is a plain number and takes no unit"},
      // no number before the unit
      {modulus_pa, "GPa", "G: no number before 'GPa'"},
      {thickness, " mm", "t1: no number before 'mm'"},
      {thickness, "-mm", "t1: no number before 'mm'"},
      {thickness, ".mm", "t1: no number before 'mm'"},
  };
  for (const Failure& c : cases) {
    SCOPED_TRACE(c.typed);
    const units::UnitText result = units::to_base_unit_text(c.key, c.typed);
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.error, c.message);
  }
}

// The messages follow the chosen language; the quantity's name and the units
// stand where that language's sentence puts them.
TEST(UnitText, AWrongUnitIsReportedInTheChosenLanguage) {
  struct Case {
    language::Choice choice;
    units::KeyUnit key;
    const char* typed;
    const char* message;
  };
  const Case cases[] = {
      {language::Choice::Serbian, thickness, "1em", "t1: 'em' nije poznata jedinica; dužina prima m, cm, mm"},
      {language::Choice::Serbian, thickness, "1 GPa", "t1: 'GPa' nije jedinica ove veličine (dužina: m, cm, mm)"},
      {language::Choice::Serbian, plain, "0.7m",
       "eta: zadato je 'm', ali je eta bezdimenzioni broj i ne prima jedinicu"},
      {language::Choice::English, thickness, "1em", "t1: 'em' is not a known unit; a length takes m, cm, mm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    language::set(c.choice);
    const units::UnitText result = units::to_base_unit_text(c.key, c.typed);
    language::set(language::Choice::Default);
    EXPECT_EQ(result.error, c.message);
  }
}

}  // namespace
