#include "orvanta/model/aircraft_classes.h"

#include <gtest/gtest.h>

#include "orvanta/model/model_kind.h"

namespace orvanta {
namespace {

TEST(AircraftClasses, TableHoldsTheEightClassesInDropDownOrder) {
  const std::vector<ClassCorrection> expected = {
      {"UAV (mali/srednji)", 0.8, "0.7-0.9", "L_t ~ 0.8 * b/2"},
      {"Jedrilica", 0.9, "0.8-1.0", "L_t ~ 0.9 * b/2"},
      {"STOL / visokokrilni avion", 0.9, "0.8-0.95", "L_t ~ 0.9 * b/2"},
      {"GA avion (Cessna 172)", 0.75, "0.7-0.85", "L_t ~ 0.75 * b/2"},
      {"Regionalni turboprop", 0.7, "0.65-0.8", "L_t ~ 0.7 * b/2"},
      {"Transportni avion", 0.7, "0.6-0.8", "L_t ~ 0.7 * b/2"},
      {"Poslovni mlaznjak", 0.65, "0.6-0.75", "L_t ~ 0.65 * b/2"},
      {"Lovački avion", 0.6, "0.5-0.7", "L_t ~ 0.6 * b/2"},
  };
  const auto& table = get_class_corrections();
  ASSERT_EQ(table.size(), expected.size());
  for (std::size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(table[i].name, expected[i].name);
    EXPECT_EQ(table[i].gamma, expected[i].gamma) << table[i].name;
    EXPECT_EQ(table[i].gamma_range, expected[i].gamma_range) << table[i].name;
    EXPECT_EQ(table[i].Lt_note, expected[i].Lt_note) << table[i].name;
  }
}

TEST(AircraftClasses, LookupFindsExactNamesOnly) {
  EXPECT_EQ(find_class_correction("Lovački avion")->gamma, 0.6);
  EXPECT_FALSE(find_class_correction("Lovacki avion"));
  EXPECT_FALSE(find_class_correction(""));
}

TEST(ModelKind, CommandLineNamesRoundTrip) {
  for (ModelKind kind : all_model_kinds) EXPECT_EQ(model_kind_from_cli_name(model_cli_name(kind)), kind);
  EXPECT_EQ(model_cli_name(ModelKind::NacaBox), "naca_box");
  EXPECT_FALSE(model_kind_from_cli_name("box"));
}

}  // namespace
}  // namespace orvanta
