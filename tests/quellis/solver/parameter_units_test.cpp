// Every entry field has a dimension, so a field added without one fails here.
#include <gtest/gtest.h>

#include "common/units/dimension.h"
#include "quellis/solver/parameter_fields.h"
#include "quellis/solver/parameter_units.h"

namespace quellis {
namespace {

TEST(ParameterUnits, EveryEntryFieldHasADimensionAndAKnownFieldUnit) {
  for (const ParameterField& field : parameter_fields()) {
    SCOPED_TRACE(field.key);
    const units::KeyUnit* unit = find_parameter_unit(field.key);
    ASSERT_NE(unit, nullptr);
    EXPECT_TRUE(units::has_consistent_unit(*unit)) << unit->base_unit;
  }
}

// The window's labels state the units the fields hold: G [GPa], t [m], rho [kg/m3].
TEST(ParameterUnits, GIsHeldInGigapascalsAndTheLengthsInMetres) {
  const struct {
    const char* key;
    const char* unit;
  } cases[] = {{"G_GPa", "GPa"}, {"t", "m"}, {"L", "m"}, {"Cr", "m"}, {"rho", "kg/m3"}, {"V_max", "m/s"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    ASSERT_NE(find_parameter_unit(c.key), nullptr);
    EXPECT_EQ(find_parameter_unit(c.key)->base_unit, c.unit);
  }
}

}  // namespace
}  // namespace quellis
