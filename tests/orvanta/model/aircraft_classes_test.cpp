// The aircraft-class correction table and the command-line names of the
// models. The classes, their gamma factors and ranges are the table of
// docs/guide.md, "The characteristic section, eta and the aircraft classes".
#include "orvanta/model/aircraft_classes.h"

#include <set>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "common/numtext/numtext.h"

#include "orvanta/model/model_kind.h"

namespace orvanta {
namespace {

// "0.7-0.85" -> {0.7, 0.85}
std::pair<double, double> range_of(const std::string& text) {
  const auto dash = text.find('-');
  return {std::stod(text.substr(0, dash)), std::stod(text.substr(dash + 1))};
}

TEST(AircraftClasses, EveryGammaLiesInItsStatedRangeAndItsNoteNamesIt) {
  const auto& table = get_class_corrections();
  ASSERT_EQ(table.size(), 8u);
  std::set<std::string> names;
  for (const ClassCorrection& c : table) {
    const auto [low, high] = range_of(c.gamma_range);
    EXPECT_LE(low, c.gamma) << c.name;
    EXPECT_LE(c.gamma, high) << c.name;
    EXPECT_LT(0.0, low) << c.name;
    EXPECT_LE(high, 1.0) << c.name;
    EXPECT_EQ(c.Lt_note, "L_t ~ " + numtext::plain(c.gamma) + " * b/2") << c.name;
    names.insert(c.name);
  }
  EXPECT_EQ(names.size(), table.size());
}

TEST(AircraftClasses, DefaultAndFighterClassesHoldTheirGamma) {
  // The module default class and the fighter used by the examples.
  const auto ga = find_class_correction("GA avion (Cessna 172)");
  ASSERT_TRUE(ga);
  EXPECT_EQ(ga->gamma, 0.75);
  EXPECT_EQ(ga->gamma_range, "0.7-0.85");
  EXPECT_EQ(find_class_correction("Lovački avion")->gamma, 0.6);
  EXPECT_EQ(get_class_corrections().front().name, "UAV (mali/srednji)");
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
