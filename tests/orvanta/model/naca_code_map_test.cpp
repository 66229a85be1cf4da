// The NACA designations the drop-downs offer per family (docs/guide.md,
// "Orvanta's inputs"), and
// that every one of them passes its family's check.
#include "orvanta/model/naca_code_map.h"

#include <gtest/gtest.h>

#include "orvanta/model/full_naca_model.h"
#include "tests/orvanta/model/model_test_support.h"

namespace orvanta {
namespace {

TEST(NacaCodeMap, OffersBothFamiliesInOrder) {
  EXPECT_EQ(naca_codes_of("NACA 4"), (std::vector<std::string>{"0012", "2412", "4412", "6409"}));
  EXPECT_EQ(naca_codes_of("NACA 5"), (std::vector<std::string>{"23012", "23015", "23112", "24012", "25012"}));
  EXPECT_EQ(naca_codes_of("NACA 6"), std::vector<std::string>{"2412"});
}

TEST(NacaCodeMap, EveryOfferedCodePassesItsFamilysCheck) {
  for (const auto& [family, codes] : naca_code_map()) {
    for (const auto& code : codes) {
      SCOPED_TRACE(family + " " + code);
      EXPECT_NO_THROW(validate_full_naca(
          test_support::inputs_with(ModelKind::FullNaca, {{"naca_family", family}, {"naca_code", code}})));
    }
  }
}

}  // namespace
}  // namespace orvanta
