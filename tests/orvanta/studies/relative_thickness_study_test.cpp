// Reference values: the solid-section defaults (docs/worked_examples.md, example 7; hbar
// 0.12, class "GA avion (Cessna 172)") of the relative-thickness study.
#include "orvanta/studies/content/relative_thickness_study.h"

#include <gtest/gtest.h>

#include "orvanta/model/input_error.h"
#include "orvanta/model/read_inputs.h"
#include "orvanta/model/section_core.h"
#include "orvanta/studies/relative_thickness_view.h"
#include "tests/orvanta/studies/live_rows.h"

namespace orvanta {
namespace {

// Reads the SolidRect defaults, with any typed field texts laid over them, and turns the resulting
// inputs into the function that computes a study point for a given hbar.
HbarPointFunction solid_points(const FieldTexts& typed = {}) {
  return solid_rect_hbar_points(read_inputs(ModelKind::SolidRect, field_texts(ModelKind::SolidRect, typed)));
}

using test_support::value_of;

TEST(RelativeThicknessStudy, SolidDefaultsGiveTheWorkedLiveValues) {
  const StudyView view = relative_study_view(run_relative_study(solid_points(), 0.12));
  // Worked check: mass over volume is 1393.200 / 0.51600 = 2700, and 657.876 / 1393.200 ≈ 0.4722,
  // which is the last row.
  const std::pair<const char*, const char*> expected[] = {
      {"Relativna debljina hbar", "0.120"},   {"h_char", "0.0708 m"},
      {"J_char", "6.4520e-05 m^4"},           {"Cthetatheta", "9.101e+05 N * m/rad"},
      {"V_D bez korekcije", "569.738 m/s"},   {"V_D sa korekcijom", "657.876 m/s"},
      {"Masa krila", "1393.200 kg"},          {"Zapremina", "0.51600 m^3"},
      {"V_D,korr / masa", "0.4722 (m/s)/kg"},
  };
  // The row count is checked first, so an extra row fails the test just as a wrong value does.
  ASSERT_EQ(view.rows.size(), std::size(expected));
  for (const auto& [label, value] : expected) EXPECT_EQ(value_of(view.rows, label), value) << label;
  // The percentage follows from S: 1.459 × 0.01 / 0.12 ≈ 0.1216, about +12.16 % for a step of
  // +0.01 from hbar 0.12.
  EXPECT_EQ(view.sensitivity, "S_hbar = +1.459; promena od +0.01 u hbar daje približno +12.16% promene V_D,korr");
}

TEST(RelativeThicknessStudy, PerturbationIntervalsStayInsideTheSliderRange) {
  struct Case {
    double hbar, low, high;
  };
  // The expected intervals are hbar ± 5 %, cut to the slider range 0.03–0.3. For example, 0.12
  // gives 0.114–0.126, while at 0.3 the top end and at 0.03 the bottom end stay at the range
  // limit.
  for (const Case& c : {Case{0.3, 0.285, 0.3}, Case{0.03, 0.03, 0.0315}, Case{0.12, 0.114, 0.126}}) {
    const PerturbationInterval interval = hbar_perturbation(c.hbar);
    EXPECT_NEAR(interval.low, c.low, 1e-15) << c.hbar;
    EXPECT_NEAR(interval.high, c.high, 1e-15) << c.hbar;
  }
}

TEST(RelativeThicknessStudy, TheCurveIsTheSameWholeRangeAtEverySliderPosition) {
  const RelativeStudyResult low = run_relative_study(solid_points(), 0.03);
  const RelativeStudyResult high = run_relative_study(solid_points(), 0.3);
  // 55 points from 0.03 to 0.3 give a step of 0.27 / 54 = 0.005, so index 18 is 0.03 + 18 × 0.005
  // = 0.12.
  ASSERT_EQ(low.curve.size(), 55u);
  EXPECT_NEAR(low.curve.front().x, 0.03, 1e-15);
  EXPECT_NEAR(low.curve[18].x, 0.12, 1e-15);
  EXPECT_NEAR(low.curve.back().x, 0.3, 1e-15);
  for (std::size_t i = 0; i < low.curve.size(); ++i) {
    // Exact equality is required: the curve must not depend on the slider position at all.
    EXPECT_EQ(low.curve[i].V_div_corr, high.curve[i].V_div_corr) << i;
  }
  // The marker sits on the curve at the slider's value.
  EXPECT_DOUBLE_EQ(high.current.V_div_corr, high.curve.back().V_div_corr);
}

TEST(RelativeThicknessStudy, ChordBeyondItsZeroPointIsTheModelsChordMessage) {
  // l_s / (l_s - l_n) = 0.8 / 0.3: eta 3 lies beyond the zero-chord point.
  try {
    // FAIL() returns from the test instead of throwing, so the catch can only receive an
    // InputError from the study run.
    run_relative_study(solid_points({{"eta", "3"}}), 0.12);
    FAIL() << "no error";
  } catch (const InputError& error) {
    EXPECT_EQ(std::string(error.what()), char_chord_message);
  }
}

}  // namespace
}  // namespace orvanta
