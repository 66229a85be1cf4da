// The Galerkin wing's side of the shared input table.
#include <gtest/gtest.h>

#include <map>

#include "quellis/solver/divergence_speed.h"
#include "quellis/solver/errors.h"
#include "quellis/solver/parameter_fields.h"
#include "quellis/solver/parameter_warnings.h"
#include "tests/input_verdicts.h"

namespace quellis {
namespace {

using test_support::Verdict;

WingParameters wing_of(const test_support::InputVerdict& row) {
  std::map<std::string, std::string, std::less<>> texts;
  for (const ParameterField& field : parameter_fields()) texts[field.key] = field.default_text;
  for (const auto& [key, text] : row.inputs) texts[key] = text;
  return read_parameters([&texts](std::string_view key) { return texts.at(std::string(key)); });
}

TEST(GalerkinInputVerdicts, EachRowIsRefusedWarnedOrComputedAsTheTableSays) {
  for (const test_support::InputVerdict& row : test_support::input_verdicts()) {
    if (row.model != "galerkin") continue;
    SCOPED_TRACE(test_support::describe(row));
    try {
      const WingParameters wing = wing_of(row);
      const std::vector<units::InputWarning> warnings = parameter_warnings(wing);
      divergence_speed(wing);
      EXPECT_NE(row.verdict, Verdict::Refused);
      if (row.verdict == Verdict::Warned) {
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(warnings[0].key, row.said);
      } else {
        EXPECT_TRUE(warnings.empty()) << warnings.front().english;
      }
    } catch (const InputError& error) {
      EXPECT_EQ(row.verdict, Verdict::Refused) << error.what();
      EXPECT_EQ(error.what(), row.said);
    }
  }
}

}  // namespace
}  // namespace quellis
