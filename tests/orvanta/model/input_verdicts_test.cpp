// The section models' side of the shared input table: each row is refused
// with its message, computed with a warning naming its field, or computed
// without one.
#include <gtest/gtest.h>

#include "orvanta/model/input_error.h"
#include "orvanta/model/input_warnings.h"
#include "orvanta/model/read_inputs.h"
#include "orvanta/model/section_model.h"
#include "tests/input_verdicts.h"

namespace orvanta {
namespace {

using test_support::Verdict;

TEST(SectionInputVerdicts, EachRowIsRefusedWarnedOrComputedAsTheTableSays) {
  for (const test_support::InputVerdict& row : test_support::input_verdicts()) {
    const auto kind = model_kind_from_cli_name(row.model);
    if (!kind) continue;  // the Galerkin wing's rows
    SCOPED_TRACE(test_support::describe(row));
    FieldTexts typed(row.inputs.begin(), row.inputs.end());
    try {
      const Inputs inputs = read_typed_inputs(*kind, typed);
      compute_section(*kind, inputs);
      const std::vector<units::InputWarning> warnings = section_warnings(*kind, inputs);
      EXPECT_NE(row.verdict, Verdict::Refused);
      if (row.verdict == Verdict::Warned) {
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(warnings[0].key, row.said);
        // Both languages name the field first.
        EXPECT_EQ(warnings[0].english.rfind(row.said + " = ", 0), 0u) << warnings[0].english;
        EXPECT_EQ(warnings[0].serbian.rfind(row.said + " = ", 0), 0u) << warnings[0].serbian;
      } else {
        EXPECT_TRUE(warnings.empty()) << warnings.front().english;
      }
    } catch (const InputError& error) {
      EXPECT_EQ(row.verdict, Verdict::Refused) << error.what();
      EXPECT_EQ(error.what(), row.said);
    }
  }
}

TEST(SectionInputVerdicts, AnUnusualNacaThicknessIsWarnedAboutNamingTheCode) {
  const Inputs inputs = read_typed_inputs(ModelKind::FullNaca, {{"naca_code", "0040"}});
  compute_section(ModelKind::FullNaca, inputs);
  const std::vector<units::InputWarning> warnings = section_warnings(ModelKind::FullNaca, inputs);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].english, "naca_code = 0040: thickness ratio 0.4 is outside the usual range 0.06 … 0.24");
  EXPECT_EQ(warnings[0].serbian, "naca_code = 0040: relativna debljina 0.4 je izvan uobičajenog opsega 0.06 … 0.24");
}

TEST(SectionInputVerdicts, ASectionBeyondTheTipSaysWhereItLies) {
  const std::vector<units::InputWarning> warnings =
      section_warnings(ModelKind::TorsionBox, read_typed_inputs(ModelKind::TorsionBox, {{"eta", "1.5"}}));
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].english,
            "eta = 1.5 places the characteristic section beyond the tip: y_char = 7.5 m > b/2 = 5 m (the chord line "
            "is extended past the tip)");
  EXPECT_EQ(warnings[0].serbian,
            "eta = 1.5 postavlja karakteristični presek izvan vrha krila: y_char = 7.5 m > b/2 = 5 m (tetiva je "
            "produžena preko vrha)");
}

}  // namespace
}  // namespace orvanta
