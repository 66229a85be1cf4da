// Reference values: the material table and the rules for modulus and
// strength of the material database's description.
#include "orvanta/materials/material_table.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "orvanta/materials/material_values.h"

namespace orvanta {
namespace {

std::vector<std::string> labels_of(const Material& material) {
  std::vector<std::string> labels;
  for (const MaterialProperty& property : material.properties) labels.push_back(property.label);
  return labels;
}

const PropertyValue& value_of(const Material& material, const std::string& label) {
  for (const MaterialProperty& property : material.properties) {
    if (property.label == label) return property.value;
  }
  static const PropertyValue none;
  return none;
}

struct CategoryCase {
  std::string name;
  std::vector<std::string> labels;
  bool drawable;  // a positive modulus and strength give a diagram
};

TEST(MaterialTable, FourCategoriesOfFourMaterialsWithTheirPropertiesInDisplayOrder) {
  const std::vector<CategoryCase> cases = {
      {"Metali", {"E [GPa]", "G [GPa]", "ν [-]", "rho [kg/m^3]", "σ_y [MPa]", "σ_u [MPa]", "Napomena"}, true},
      {"Kompoziti / Lamina",
       {"E1 [GPa]", "E2 [GPa]", "G12 [GPa]", "ν12 [-]", "rho [kg/m^3]", "Vf [-]", "Napomena"},
       false},
      {"Vlakna", {"E [GPa]", "rho [kg/m^3]", "σ_t [MPa]", "ε_u [%]", "Napomena"}, true},
      {"Polimeri / Matrice", {"E [GPa]", "G [GPa]", "ν [-]", "rho [kg/m^3]", "σ_t [MPa]", "Napomena"}, true},
  };
  const auto& categories = get_materials();
  ASSERT_EQ(categories.size(), cases.size());
  for (std::size_t c = 0; c < cases.size(); ++c) {
    SCOPED_TRACE(cases[c].name);
    EXPECT_EQ(categories[c].name, cases[c].name);
    ASSERT_EQ(categories[c].materials.size(), 4u);
    for (const Material& material : categories[c].materials) {
      SCOPED_TRACE(material.name);
      EXPECT_EQ(labels_of(material), cases[c].labels);
      const auto& note = material.properties.back().value;
      ASSERT_TRUE(std::holds_alternative<std::string>(note));
      EXPECT_FALSE(std::get<std::string>(note).empty());
      // Densities are whole numbers, written without a decimal point.
      const auto* density = std::get_if<long long>(&value_of(material, "rho [kg/m^3]"));
      ASSERT_NE(density, nullptr);
      EXPECT_GT(*density, 1000);
      ASSERT_TRUE(get_modulus_gpa(material.properties));
      EXPECT_GT(*get_modulus_gpa(material.properties), 0.0);
      EXPECT_EQ(get_strength_mpa(material.properties).has_value(), cases[c].drawable);
    }
  }
}

TEST(MaterialTable, MetalsYieldBelowTheirUltimateStrengthAndOnlyMetalsHaveAYieldPoint) {
  for (const MaterialCategory& category : get_materials()) {
    for (const Material& material : category.materials) {
      SCOPED_TRACE(material.name);
      const auto yield = property_real(material.properties, "σ_y [MPa]");
      EXPECT_EQ(yield.has_value(), category.name == "Metali");
      if (yield) {
        EXPECT_LT(*yield, *property_real(material.properties, "σ_u [MPa]"));
      }
    }
  }
  const Material* epoxy = find_material(*find_category("Polimeri / Matrice"), "Epoxy");
  ASSERT_NE(epoxy, nullptr);
  EXPECT_FALSE(has_property(epoxy->properties, "σ_y [MPa]"));
}

TEST(MaterialValues, ModulusAndStrengthTakeTheFirstPresentConvertibleValue) {
  struct Case {
    const char* what;
    MaterialProperties properties;
    std::optional<double> modulus;
    std::optional<double> strength;
  };
  const std::vector<Case> cases = {
      {"E before E1, σ_u before σ_y",
       {{"E [GPa]", 70.0}, {"E1 [GPa]", 135.0}, {"σ_y [MPa]", 300LL}, {"σ_u [MPa]", 450LL}},
       70.0,
       450.0},
      {"a lamina has E1 and no strength", {{"E1 [GPa]", 135.0}, {"Vf [-]", 0.6}}, 135.0, std::nullopt},
      {"σ_t before σ_y; a number written as text counts",
       {{"E [GPa]", std::string("3.5")}, {"σ_y [MPa]", 40LL}, {"σ_t [MPa]", std::string("70")}},
       3.5,
       70.0},
      {"a text that is no number is skipped",
       {{"E [GPa]", std::string("n/a")}, {"E1 [GPa]", 38.6}, {"σ_u [MPa]", std::string("-")}, {"σ_y [MPa]", 90LL}},
       38.6,
       90.0},
      {"nothing", {{"Napomena", std::string("x")}}, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(get_modulus_gpa(c.properties), c.modulus);
    EXPECT_EQ(get_strength_mpa(c.properties), c.strength);
  }
}

TEST(MaterialValues, RealsKeepADecimalPointIntegersHaveNone) {
  EXPECT_EQ(property_value_text(28.0), "28.0");
  EXPECT_EQ(property_value_text(7.17), "7.17");
  EXPECT_EQ(property_value_text(2780LL), "2780");
  EXPECT_EQ(property_value_text(std::string("Česta legura")), "Česta legura");
}

}  // namespace
}  // namespace orvanta
