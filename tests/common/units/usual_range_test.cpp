// A value outside its quantity's usual range still computes, with a warning.
// The ranges: wall thickness 1e-4 to 0.05 m, shear modulus 1e9 to 1e12 Pa,
// air density 0.01 to 2 kg/m3. The ends themselves are usual.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "common/units/usual_range.h"

namespace {

using units::Dimension;
using units::KeyUnit;

const KeyUnit t1_key{"t1", Dimension::Length, "m", units::usual::wall_thickness};
const KeyUnit G_key{"G", Dimension::Pressure, "Pa", units::usual::shear_modulus};
const KeyUnit G_GPa_key{"G_GPa", Dimension::Pressure, "GPa", units::usual::shear_modulus};
const KeyUnit rho_key{"rho", Dimension::Density, "kg/m3", units::usual::air_density};
const KeyUnit eta_key{"eta", Dimension::Number, ""};

struct Case {
  const KeyUnit& key;
  double value;
  const char* warning;  // empty: no warning
};

TEST(PlausibilityWarning, NamesTheKeyTheValueAndTheRangeOnlyBeyondTheEnds) {
  const Case cases[] = {
      {G_key, 27.69, "G = 27.69 Pa is outside the usual range 1e9 … 1e12 Pa"},
      {G_key, 2.769e10, ""},
      {G_key, 1e9, ""},
      {G_key, 999999999.0, "G = 999999999 Pa is outside the usual range 1e9 … 1e12 Pa"},
      {G_key, 1e12, ""},
      {G_key, 1.0000001e12, "G = 1.0000001e12 Pa is outside the usual range 1e9 … 1e12 Pa"},
      // the same quantity held in GPa: range and value in GPa
      {G_GPa_key, 1.0, ""},
      {G_GPa_key, 1000.0, ""},
      {G_GPa_key, 27.69e9, "G_GPa = 2.769e10 GPa is outside the usual range 1 … 1000 GPa"},
      {G_GPa_key, 0.99, "G_GPa = 0.99 GPa is outside the usual range 1 … 1000 GPa"},
      {t1_key, 0.05, ""},
      {t1_key, 0.0501, "t1 = 0.0501 m is outside the usual range 1e-4 … 0.05 m"},
      {t1_key, 1e-4, ""},
      {t1_key, 9.9e-5, "t1 = 9.9e-5 m is outside the usual range 1e-4 … 0.05 m"},
      {t1_key, 1.0, "t1 = 1 m is outside the usual range 1e-4 … 0.05 m"},
      {rho_key, 2.0, ""},
      {rho_key, 2.01, "rho = 2.01 kg/m3 is outside the usual range 0.01 … 2 kg/m3"},
      {rho_key, 1225.0, "rho = 1225 kg/m3 is outside the usual range 0.01 … 2 kg/m3"},
      {rho_key, 0.0099, "rho = 0.0099 kg/m3 is outside the usual range 0.01 … 2 kg/m3"},
      {eta_key, 1e30, ""},  // no usual range
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key.key) + " = " + std::to_string(c.value));
    const std::optional<units::InputWarning> warning = units::usual_range_warning(c.key, c.value);
    EXPECT_EQ(warning ? warning->english : "", c.warning);
    if (warning) {
      EXPECT_EQ(warning->key, c.key.key);
    }
  }
}

TEST(PlausibilityWarning, SaysTheSameInSerbian) {
  const std::optional<units::InputWarning> warning = units::usual_range_warning(rho_key, 1225.0);
  ASSERT_TRUE(warning);
  EXPECT_EQ(warning->serbian, "rho = 1225 kg/m3 je izvan uobičajenog opsega 0.01 … 2 kg/m3");
}

}  // namespace
