// The units of both programs' entry fields: every number key has a dimension,
// so a key added to a field list without one fails here, and each field holds
// the unit its label states. Orvanta's fields hold SI values (m, Pa, kg/m3);
// Quellis' G is held in GPa, as its label says. Orvanta's S is computed, never
// typed, and its selections are texts: none of them has a unit.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/units/dimension.h"
#include "orvanta/model/input_fields.h"
#include "orvanta/model/input_units.h"
#include "quellis/solver/parameter_fields.h"
#include "quellis/solver/parameter_units.h"

namespace {

using FindUnit = std::function<const units::KeyUnit*(std::string_view)>;

struct ProgramKeys {
  const char* program;
  FindUnit find;
  std::vector<std::string> number_keys;
  std::vector<std::string> keys_without_unit;
};

ProgramKeys orvanta_keys() {
  using orvanta::ModelKind;
  ProgramKeys keys{"Orvanta", orvanta::find_input_unit, {}, {}};
  for (ModelKind kind : {ModelKind::TorsionBox, ModelKind::SolidRect, ModelKind::FullNaca, ModelKind::NacaBox}) {
    for (const orvanta::InputField& field : orvanta::input_fields(kind)) {
      auto& list = field.is_text || field.key == "S" ? keys.keys_without_unit : keys.number_keys;
      list.emplace_back(field.key);
    }
  }
  return keys;
}

ProgramKeys quellis_keys() {
  ProgramKeys keys{"Quellis", quellis::find_parameter_unit, {}, {}};
  for (const quellis::ParameterField& field : quellis::parameter_fields()) keys.number_keys.push_back(field.key);
  return keys;
}

TEST(FieldUnits, EveryNumberKeyOfBothProgramsHasADimensionAndAKnownFieldUnit) {
  for (const ProgramKeys& keys : {orvanta_keys(), quellis_keys()}) {
    SCOPED_TRACE(keys.program);
    EXPECT_FALSE(keys.number_keys.empty());
    for (const std::string& key : keys.number_keys) {
      const units::KeyUnit* unit = keys.find(key);
      ASSERT_NE(unit, nullptr) << key;
      EXPECT_TRUE(units::has_consistent_unit(*unit)) << key << ": " << unit->base_unit;
    }
    for (const std::string& key : keys.keys_without_unit) EXPECT_EQ(keys.find(key), nullptr) << key;
  }
}

TEST(FieldUnits, EachFieldHoldsTheUnitItsLabelStates) {
  const struct {
    const char* program;
    FindUnit find;
    const char* key;
    const char* unit;
  } cases[] = {
      {"Orvanta", orvanta::find_input_unit, "b", "m"},
      {"Orvanta", orvanta::find_input_unit, "ls", "m"},
      {"Orvanta", orvanta::find_input_unit, "t1", "m"},
      {"Orvanta", orvanta::find_input_unit, "t4", "m"},
      {"Orvanta", orvanta::find_input_unit, "G", "Pa"},
      {"Orvanta", orvanta::find_input_unit, "rho_m", "kg/m3"},
      {"Orvanta", orvanta::find_input_unit, "rho", "kg/m3"},
      {"Quellis", quellis::find_parameter_unit, "G_GPa", "GPa"},
      {"Quellis", quellis::find_parameter_unit, "t", "m"},
      {"Quellis", quellis::find_parameter_unit, "L", "m"},
      {"Quellis", quellis::find_parameter_unit, "Cr", "m"},
      {"Quellis", quellis::find_parameter_unit, "rho", "kg/m3"},
      {"Quellis", quellis::find_parameter_unit, "V_max", "m/s"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.program) + " " + c.key);
    const units::KeyUnit* unit = c.find(c.key);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->base_unit, c.unit);
  }
}

}  // namespace
