// Every number key a section model reads has a dimension, so a key added to a
// model's field list without one fails here. S is computed, never typed.
#include <gtest/gtest.h>

#include <string>

#include "common/units/dimension.h"
#include "orvanta/model/input_fields.h"
#include "orvanta/model/input_units.h"

namespace orvanta {
namespace {

TEST(InputUnits, EveryTypedNumberKeyOfEveryModelHasADimensionAndAKnownFieldUnit) {
  for (ModelKind kind : {ModelKind::TorsionBox, ModelKind::SolidRect, ModelKind::FullNaca, ModelKind::NacaBox}) {
    for (const InputField& field : input_fields(kind)) {
      SCOPED_TRACE(std::string(field.key));
      const units::KeyUnit* unit = find_input_unit(field.key);
      if (field.is_text || field.key == "S") {
        EXPECT_EQ(unit, nullptr);
        continue;
      }
      ASSERT_NE(unit, nullptr);
      EXPECT_TRUE(units::has_consistent_unit(*unit)) << unit->base_unit;
    }
  }
}

// The fields hold SI values: a typed unit is scaled into m, Pa and kg/m3.
TEST(InputUnits, TheFieldsHoldMetresPascalsAndKilogramsPerCubicMetre) {
  const struct {
    const char* key;
    const char* unit;
  } cases[] = {{"b", "m"}, {"ls", "m"}, {"t1", "m"}, {"t4", "m"}, {"G", "Pa"}, {"rho_m", "kg/m3"}, {"rho", "kg/m3"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    ASSERT_NE(find_input_unit(c.key), nullptr);
    EXPECT_EQ(find_input_unit(c.key)->base_unit, c.unit);
  }
}

}  // namespace
}  // namespace orvanta
