// Reference values: the torsion-box defaults (docs/worked_examples.md, example 1; all walls 1 mm,
// class "GA avion (Cessna 172)") of the wall-thickness study.
#include "orvanta/studies/content/wall_thickness_study.h"

#include <gtest/gtest.h>

#include "orvanta/model/input_error.h"
#include "orvanta/model/naca_box_model.h"
#include "orvanta/model/read_inputs.h"
#include "orvanta/studies/wall_thickness_view.h"
#include "tests/orvanta/studies/live_rows.h"

namespace orvanta {
namespace {

// Torsion-box Inputs from field_texts; with no typed entries these are example 1's defaults.
Inputs torsion_box_inputs(const FieldTexts& typed = {}) {
  return read_inputs(ModelKind::TorsionBox, field_texts(ModelKind::TorsionBox, typed));
}

// The four walls at 1 mm, in metres, which the study scales along its curve.
constexpr WallThicknesses one_millimetre = {0.001, 0.001, 0.001, 0.001};

using test_support::value_of;

TEST(WallThicknessStudy, TorsionBoxDefaultsGiveTheWorkedLiveValues) {
  // The full path under test: torsion-box inputs, their wall point function, the study at 1 mm
  // walls, and then the formatted view.
  const StudyView view = wall_study_view(run_wall_study(torsion_box_wall_points(torsion_box_inputs()), one_millimetre));
  const std::pair<const char*, const char*> expected[] = {
      {"Prosečna debljina", "1.000 mm"},      {"J_char", "2.3850e-06 m^4"},
      {"Cthetatheta", "2.945e+04 N * m/rad"}, {"V_D bez korekcije", "102.488 m/s"},
      {"V_D sa korekcijom", "118.342 m/s"},   {"Masa krila", "21.762 kg"},
      {"Zapremina", "0.00806 m^3"},           {"V_D,korr / masa", "5.4380 (m/s)/kg"},
  };
  // Comparing the row count first catches rows that are added or dropped, which the label lookup
  // alone would miss.
  ASSERT_EQ(view.rows.size(), std::size(expected));
  // Each row is looked up by label with value_of, and the label is streamed into the failure
  // message.
  for (const auto& [label, value] : expected) EXPECT_EQ(value_of(view.rows, label), value) << label;
  // t2 and t4 both show +0.202, and t2 is named as the leader.
  EXPECT_EQ(view.sensitivity,
            "Najviše: t2 gornja oplata | S=+0.202 | +20.19%/mm   (t1=+0.048; t2=+0.202; t3=+0.048; t4=+0.202)");
}

// The curve has 33 points spaced by (2.0 − 0.4) / 32 = 0.05, so factor 1.00 falls at index 12.
TEST(WallThicknessStudy, CurveScalesAllWallsFromPointFourToTwoMillimetres) {
  const WallStudyResult r = run_wall_study(torsion_box_wall_points(torsion_box_inputs()), one_millimetre);
  ASSERT_EQ(r.curve.size(), 33u);
  EXPECT_NEAR(r.curve.front().x, 0.4, 1e-12);
  EXPECT_NEAR(r.curve.front().V_div_corr, 74.846, 5e-4);
  EXPECT_NEAR(r.curve.front().mass_wing, 8.705, 5e-4);
  EXPECT_NEAR(r.curve.back().x, 2.0, 1e-12);
  EXPECT_NEAR(r.curve.back().V_div_corr, 167.361, 5e-4);
  EXPECT_NEAR(r.curve.back().mass_wing, 43.524, 5e-4);
  // Factor 1.00 passes through the current point.
  EXPECT_NEAR(r.curve[12].x, 1.0, 1e-12);
  // Exact equality ties the factor-1.00 point to the current point's own calculation.
  EXPECT_DOUBLE_EQ(r.curve[12].V_div_corr, r.current.V_div_corr);
}

TEST(WallThicknessStudy, CurvePointsPileUpAtTheUpperWallLimit) {
  // At 5 mm walls the curve starts at 0.4 × 5 = 2.0 mm, and the expected points from factor 1.00
  // onward stay at the 5.0 mm limit.
  const WallStudyResult r = run_wall_study(torsion_box_wall_points(torsion_box_inputs()), {0.005, 0.005, 0.005, 0.005});
  EXPECT_NEAR(r.curve.front().x, 2.0, 1e-12);
  for (std::size_t i = 12; i < r.curve.size(); ++i) EXPECT_DOUBLE_EQ(r.curve[i].x, 5.0) << i;
  // Sensitivities are still expected for all four walls at the limit.
  EXPECT_EQ(r.sensitivities.size(), 4u);
}

TEST(WallThicknessStudy, PerturbationIntervalsStayInsideTheWallRange) {
  struct Case {
    double t, low, high;
  };
  // 5 % either way, kept between 0.2 mm and 5 mm. For example, 1 mm gives 0.95 to 1.05 mm, and 5
  // mm gives 4.75 mm with the high end held at 5 mm.
  for (const Case& c : {Case{0.005, 0.00475, 0.005}, Case{0.0002, 0.0002, 0.00021}, Case{0.001, 0.00095, 0.00105}}) {
    const PerturbationInterval interval = wall_perturbation(c.t);
    EXPECT_NEAR(interval.low, c.low, 1e-15) << c.t;
    EXPECT_NEAR(interval.high, c.high, 1e-15) << c.t;
  }
}

TEST(WallThicknessStudy, LargestMagnitudeLeadsAndTheFirstWinsATie) {
  // The second value, 10 × S, is the %/mm figure, so 0.2 prints as +2.00%/mm.
  const auto s = [](int wall, double S) { return WallSensitivity{wall, {S, 10 * S}}; };
  struct Case {
    std::vector<WallSensitivity> sensitivities;
    std::string leading;
  };
  // The first case is a tie on |0.2| that the earlier t2 wins. In the second, t4's 0.2000001
  // strictly exceeds 0.2 and leads. In the third, the negative −0.3 leads by magnitude and keeps
  // its sign.
  const Case cases[] = {
      {{s(0, 0.1), s(1, 0.2), s(2, 0.1), s(3, -0.2)}, "Najviše: t2 gornja oplata | S=+0.200 | +2.00%/mm"},
      {{s(0, 0.1), s(1, 0.2), s(2, 0.1), s(3, 0.2000001)}, "Najviše: t4 donja oplata | S=+0.200 | +2.00%/mm"},
      {{s(0, -0.3), s(1, 0.2)}, "Najviše: t1 prednji zid | S=-0.300 | -3.00%/mm"},
  };
  for (const Case& c : cases) {
    // Only the prefix is compared, so the trailing list of walls is ignored here.
    EXPECT_EQ(wall_sensitivity_text(c.sensitivities).substr(0, c.leading.size()), c.leading);
  }
  // The list after the leader contains only the walls passed in, in input order.
  EXPECT_EQ(wall_sensitivity_text({s(0, -0.3), s(2, 0.25)}),
            "Najviše: t1 prednji zid | S=-0.300 | -3.00%/mm   (t1=-0.300; t3=+0.250)");
  // With no sensitivities the text is the fallback message.
  EXPECT_EQ(wall_sensitivity_text({}), "Nije moguće izračunati");
}

TEST(WallThicknessStudy, ModelsRefusalReachesTheCallerAsItsMessage) {
  // e = 0: the torsion-box model refuses e * l before any division by zero.
  const auto points = torsion_box_wall_points(torsion_box_inputs({{"e_rel", "0"}}));
  try {
    run_wall_study(points, one_millimetre);
    // FAIL returns from the test, so the assertion in the catch block is reached only when
    // run_wall_study throws.
    FAIL() << "no error";
  } catch (const InputError& error) {
    // The caller sees the model's own message unchanged.
    EXPECT_EQ(std::string(error.what()),
              "Proizvod e * l mora biti pozitivan. Proveri relativno odstojanje e ili tetivu karakterističnog "
              "preseka.");
  }
}

// Uneven walls make sure each thickness reaches its own wall. The point must match
// compute_naca_box on the same thicknesses, within a few ulps.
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
  // The InputError may come from building the point function or from calling it; EXPECT_THROW
  // covers both.
  EXPECT_THROW(naca_box_wall_points(inputs)(one_millimetre), InputError);
}

}  // namespace
}  // namespace orvanta
