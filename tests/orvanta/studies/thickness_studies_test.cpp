// The two thickness studies: the wall-thickness study over the torsion box
// (docs/worked_examples.md, example 1: all walls 1 mm) and the
// relative-thickness study over the solid section (example 7: hbar 0.12), both
// with class "GA avion (Cessna 172)". The live rows are the examples' digits
// and what follows from them: J_char, C_theta_theta, the volume, and
// V_D,korr / mass (118.342 / 21.762 = 5.4380; 657.876 / 1393.200 = 0.4722).
#include <functional>
#include <ostream>

#include <gtest/gtest.h>

#include "orvanta/model/input_error.h"
#include "orvanta/model/naca_box_model.h"
#include "orvanta/model/read_inputs.h"
#include "orvanta/model/section_core.h"
#include "orvanta/studies/content/relative_thickness_study.h"
#include "orvanta/studies/content/wall_thickness_study.h"
#include "orvanta/studies/relative_thickness_view.h"
#include "orvanta/studies/wall_thickness_view.h"
#include "tests/orvanta/studies/live_rows.h"

namespace orvanta {
namespace {

// Reads the torsion-box field texts into Inputs, with any typed entries passed through
// field_texts; with no typed entries the inputs are the worked example's defaults, and one typed
// entry such as e_rel = 0 lets a case change a single input.
Inputs torsion_box_inputs(const FieldTexts& typed = {}) {
  return read_inputs(ModelKind::TorsionBox, field_texts(ModelKind::TorsionBox, typed));
}

// Reads the solid-rectangle inputs the same way and turns them into the point function that the
// relative study evaluates at each hbar.
HbarPointFunction solid_points(const FieldTexts& typed = {}) {
  return solid_rect_hbar_points(read_inputs(ModelKind::SolidRect, field_texts(ModelKind::SolidRect, typed)));
}

// All four walls at 1 mm, in metres, which is example 1's wall set and the base that the wall
// study scales.
constexpr WallThicknesses one_millimetre = {0.001, 0.001, 0.001, 0.001};

// Runs the wall study from the 1 mm walls over the torsion-box point function and formats the
// result into rows and a sensitivity sentence; any refusal from the model is thrown out of this
// call.
StudyView wall_study_at(const FieldTexts& typed = {}) {
  return wall_study_view(run_wall_study(torsion_box_wall_points(torsion_box_inputs(typed)), one_millimetre));
}

// Runs the relative study at hbar 0.12, the value of example 7, and formats it the same way.
StudyView relative_study_at(const FieldTexts& typed = {}) {
  return relative_study_view(run_relative_study(solid_points(typed), 0.12));
}

using test_support::value_of;

// One parameterised case: a name for test names and messages, the view builder, the (label, text)
// rows the view must show, and the exact sensitivity sentence.
struct ThicknessStudy {
  const char* name;
  std::function<StudyView(const FieldTexts&)> view;
  std::vector<std::pair<const char*, const char*>> live_rows;
  std::string sensitivity;
};

// The row lists must match the view's rows in count as well as content, because the test asserts
// the sizes before comparing labels. In the wall sentence t2 and t4 both show +0.202, and t2 is
// named as the leader.
const ThicknessStudy studies[] = {
    {"wall",
     wall_study_at,
     {
         {"Prosečna debljina", "1.000 mm"},
         {"J_char", "2.3850e-06 m^4"},
         {"Cthetatheta", "2.945e+04 N * m/rad"},
         {"V_D bez korekcije", "102.488 m/s"},
         {"V_D sa korekcijom", "118.342 m/s"},
         {"Masa krila", "21.762 kg"},
         {"Zapremina", "0.00806 m^3"},
         {"V_D,korr / masa", "5.4380 (m/s)/kg"},
     },
     "Najviše: t2 gornja oplata | S=+0.202 | +20.19%/mm   (t1=+0.048; t2=+0.202; t3=+0.048; t4=+0.202)"},
    {"relative",
     relative_study_at,
     {
         {"Relativna debljina hbar", "0.120"},
         {"h_char", "0.0708 m"},
         {"J_char", "6.4520e-05 m^4"},
         {"Cthetatheta", "9.101e+05 N * m/rad"},
         {"V_D bez korekcije", "569.738 m/s"},
         {"V_D sa korekcijom", "657.876 m/s"},
         {"Masa krila", "1393.200 kg"},
         {"Zapremina", "0.51600 m^3"},
         {"V_D,korr / masa", "0.4722 (m/s)/kg"},
     },
     "S_hbar = +1.459; promena od +0.01 u hbar daje približno +12.16% promene V_D,korr"},
};

// gtest uses this to print the parameter, so failure messages show "wall" or "relative" instead of
// the struct's bytes.
void PrintTo(const ThicknessStudy& study, std::ostream* os) { *os << study.name; }

class ThicknessStudies : public ::testing::TestWithParam<ThicknessStudy> {};

TEST_P(ThicknessStudies, DefaultsGiveTheWorkedLiveValues) {
  const ThicknessStudy& study = GetParam();
  const StudyView view = study.view({});
  // Checking the count first makes an extra or missing view row fail even when every expected
  // label is found.
  ASSERT_EQ(view.rows.size(), study.live_rows.size());
  // Each label is looked up with value_of and streamed into the failure message, so a mismatch
  // names the row it came from.
  for (const auto& [label, value] : study.live_rows) EXPECT_EQ(value_of(view.rows, label), value) << label;
  EXPECT_EQ(view.sensitivity, study.sensitivity);
}

// The name generator turns the names into test names such as
// BothStudies/ThicknessStudies.DefaultsGiveTheWorkedLiveValues/wall.
INSTANTIATE_TEST_SUITE_P(BothStudies, ThicknessStudies, ::testing::ValuesIn(studies),
                         [](const auto& info) { return std::string(info.param.name); });

// 5 % of the value either way, cut at the slider's ends (hbar 0.03 to 0.3,
// walls 0.2 to 5 mm).
TEST(ThicknessStudies, PerturbationIntervalsStayInsideTheSliderRange) {
  // One interval check: the study name for messages, the function under test, the value, and the
  // expected low and high ends.
  struct Case {
    const char* study;
    std::function<PerturbationInterval(double)> interval_at;
    double value, low, high;
  };
  // Worked cases: hbar 0.12 gives 0.12 ± 0.006, which is 0.114 to 0.126. At 0.3 the low end is
  // 0.285 and the high end stays at the 0.3 limit. At 0.03 the low end stays at 0.03 and the high
  // end is 0.0315. The walls behave the same way between 0.2 mm and 5 mm.
  const Case cases[] = {
      {"relative", hbar_perturbation, 0.3, 0.285, 0.3},     {"relative", hbar_perturbation, 0.03, 0.03, 0.0315},
      {"relative", hbar_perturbation, 0.12, 0.114, 0.126},  {"wall", wall_perturbation, 0.005, 0.00475, 0.005},
      {"wall", wall_perturbation, 0.0002, 0.0002, 0.00021}, {"wall", wall_perturbation, 0.001, 0.00095, 0.00105},
  };
  for (const Case& c : cases) {
    const PerturbationInterval interval = c.interval_at(c.value);
    // The 1e-15 tolerance allows only rounding error, so the ends must come from the 5 % product
    // or from the limit itself.
    EXPECT_NEAR(interval.low, c.low, 1e-15) << c.study << " " << c.value;
    EXPECT_NEAR(interval.high, c.high, 1e-15) << c.study << " " << c.value;
  }
}

// A refused input reaches the caller as the model's own message.
TEST(ThicknessStudies, ModelsRefusalReachesTheCallerAsItsMessage) {
  struct Case {
    const char* study;
    std::function<StudyView(const FieldTexts&)> view;
    FieldTexts typed;
    std::string message;
  };
  const Case cases[] = {
      // e = 0: the torsion-box model refuses e * l before any division by zero.
      {"wall",
       wall_study_at,
       {{"e_rel", "0"}},
       "Proizvod e * l mora biti pozitivan. Proveri relativno odstojanje e ili tetivu karakterističnog preseka."},
      // l_s / (l_s - l_n) = 0.8 / 0.3: eta 3 lies beyond the zero-chord point.
      {"relative", relative_study_at, {{"eta", "3"}}, std::string(char_chord_message)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.study);
    try {
      c.view(c.typed);
      // ADD_FAILURE does not leave the loop, so a case that wrongly succeeds still lets the other
      // case run.
      ADD_FAILURE() << "no error";
    } catch (const InputError& error) {
      // The whole message is compared, so any rewording in the model breaks this test on purpose.
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
}

// The curve scales all four walls together. With 33 points from 0.4 to 2.0 the step is 1.6 / 32 =
// 0.05, so index 12 is 0.4 + 12 × 0.05 = 1.0.
TEST(WallThicknessStudy, CurveScalesAllWallsFromPointFourToTwoMillimetres) {
  const WallStudyResult r = run_wall_study(torsion_box_wall_points(torsion_box_inputs()), one_millimetre);
  ASSERT_EQ(r.curve.size(), 33u);
  EXPECT_NEAR(r.curve.front().x, 0.4, 1e-12);
  // The end values are checked to half a unit in the third decimal, which matches the precision of
  // the expected figures.
  EXPECT_NEAR(r.curve.front().V_div_corr, 74.846, 5e-4);
  EXPECT_NEAR(r.curve.front().mass_wing, 8.705, 5e-4);
  EXPECT_NEAR(r.curve.back().x, 2.0, 1e-12);
  EXPECT_NEAR(r.curve.back().V_div_corr, 167.361, 5e-4);
  EXPECT_NEAR(r.curve.back().mass_wing, 43.524, 5e-4);
  // Factor 1.00 passes through the current point.
  EXPECT_NEAR(r.curve[12].x, 1.0, 1e-12);
  // Exact equality requires the factor-1.00 point to come from the same calculation as the current
  // point.
  EXPECT_DOUBLE_EQ(r.curve[12].V_div_corr, r.current.V_div_corr);
}

// With 5 mm walls the first point is 0.4 × 5 = 2.0 mm. From index 12 (factor 1.00) onward the
// expected x stays at 5.0, the upper wall limit, instead of rising.
TEST(WallThicknessStudy, CurvePointsPileUpAtTheUpperWallLimit) {
  const WallStudyResult r = run_wall_study(torsion_box_wall_points(torsion_box_inputs()), {0.005, 0.005, 0.005, 0.005});
  EXPECT_NEAR(r.curve.front().x, 2.0, 1e-12);
  for (std::size_t i = 12; i < r.curve.size(); ++i) EXPECT_DOUBLE_EQ(r.curve[i].x, 5.0) << i;
  // All four wall sensitivities are still expected at the upper limit.
  EXPECT_EQ(r.sensitivities.size(), 4u);
}

TEST(WallThicknessStudy, LargestMagnitudeLeadsAndTheFirstWinsATie) {
  // s makes a sensitivity whose second value is ten times S, so S 0.2 prints as +2.00%/mm.
  const auto s = [](int wall, double S) { return WallSensitivity{wall, {S, 10 * S}}; };
  struct Case {
    std::vector<WallSensitivity> sensitivities;
    std::string leading;
  };
  // In the first case |−0.2| ties with t2's 0.2 and the earlier t2 leads. In the second case t4's
  // 0.2000001 is strictly larger and leads, though it prints as +0.200. In the third case −0.3
  // leads by magnitude and keeps its sign.
  const Case cases[] = {
      {{s(0, 0.1), s(1, 0.2), s(2, 0.1), s(3, -0.2)}, "Najviše: t2 gornja oplata | S=+0.200 | +2.00%/mm"},
      {{s(0, 0.1), s(1, 0.2), s(2, 0.1), s(3, 0.2000001)}, "Najviše: t4 donja oplata | S=+0.200 | +2.00%/mm"},
      {{s(0, -0.3), s(1, 0.2)}, "Najviše: t1 prednji zid | S=-0.300 | -3.00%/mm"},
  };
  for (const Case& c : cases) {
    // Only the leading part is compared, so the parenthetical list does not affect these cases.
    EXPECT_EQ(wall_sensitivity_text(c.sensitivities).substr(0, c.leading.size()), c.leading);
  }
  // The parenthetical lists only the given walls, in their given order, each under its t-number.
  EXPECT_EQ(wall_sensitivity_text({s(0, -0.3), s(2, 0.25)}),
            "Najviše: t1 prednji zid | S=-0.300 | -3.00%/mm   (t1=-0.300; t3=+0.250)");
  // An empty list gives the fallback text instead of a leader.
  EXPECT_EQ(wall_sensitivity_text({}), "Nije moguće izračunati");
}

// Uneven walls make sure each thickness reaches its own wall. The study's point must equal
// compute_naca_box on inputs carrying the same thicknesses, within a few ulps.
TEST(WallThicknessStudy, NacaBoxPointsMatchTheModuleModel) {
  const Inputs inputs = read_inputs(ModelKind::NacaBox, field_texts(ModelKind::NacaBox));
  const WallThicknesses walls = {0.0012, 0.0008, 0.0015, 0.001};
  const StudyPoint p = naca_box_wall_points(inputs)(walls);
  const NacaBoxResults module = compute_naca_box(with_thicknesses(inputs, walls));
  EXPECT_DOUBLE_EQ(p.V_div_corr, module.V_div_corr);
  EXPECT_DOUBLE_EQ(p.mass_wing, module.mass_wing);
  EXPECT_DOUBLE_EQ(p.J_char, module.J_char);
}

TEST(WallThicknessStudy, NacaBoxRefusesAnInvalidDesignationBeforeBuildingTheCell) {
  const Inputs inputs = read_inputs(ModelKind::NacaBox, field_texts(ModelKind::NacaBox, {{"naca_code", "24"}}));
  // EXPECT_THROW wraps both building the point function and calling it; either step may raise the
  // InputError.
  EXPECT_THROW(naca_box_wall_points(inputs)(one_millimetre), InputError);
}

TEST(RelativeThicknessStudy, TheCurveIsTheSameWholeRangeAtEverySliderPosition) {
  const RelativeStudyResult low = run_relative_study(solid_points(), 0.03);
  const RelativeStudyResult high = run_relative_study(solid_points(), 0.3);
  ASSERT_EQ(low.curve.size(), 55u);
  EXPECT_NEAR(low.curve.front().x, 0.03, 1e-15);
  EXPECT_NEAR(low.curve[18].x, 0.12, 1e-15);
  EXPECT_NEAR(low.curve.back().x, 0.3, 1e-15);
  for (std::size_t i = 0; i < low.curve.size(); ++i) {
    // Exact double equality: the curve must not depend on the slider value passed to
    // run_relative_study.
    EXPECT_EQ(low.curve[i].V_div_corr, high.curve[i].V_div_corr) << i;
  }
  // The marker sits on the curve at the slider's value.
  EXPECT_DOUBLE_EQ(high.current.V_div_corr, high.curve.back().V_div_corr);
}

}  // namespace
}  // namespace orvanta
