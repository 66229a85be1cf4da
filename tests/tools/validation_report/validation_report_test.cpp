// Numbers and Markdown of docs/validation.md. Reference numbers (docs/worked_examples.md,
// examples 1 to 3): the Galerkin speeds of the reference wing and the torsion-box defaults
// (V_div 102.488 m/s, V_div_corr 118.342 m/s at eta = 0.7), and its exact
// speed 208.541742 m/s at rho = 1.225 kg/m³.

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "tests/reference_values.h"
#include "tests/text_search.h"
#include "tools/validation_report/validation_data.h"
#include "tools/validation_report/validation_markdown.h"

namespace validation {
namespace {

const ValidationData& data() {
  static const ValidationData computed = compute_validation_data();
  return computed;
}

const PlotFiles plots{"error.png", "sweep.png", "population.png", "envelope.png"};

using test_support::line_starting;

TEST(ValidationData, ReferenceWingCarriesTheWorkedGalerkinSpeeds) {
  const auto reference = std::find_if(data().wings.begin(), data().wings.end(),
                                      [](const WingErrors& w) { return w.wing.name == "Reference"; });
  ASSERT_NE(reference, data().wings.end());
  const auto& galerkin = test_support::galerkin_V_D;
  ASSERT_EQ(reference->errors.size(), galerkin.size());
  for (std::size_t i = 0; i < galerkin.size(); ++i) {
    EXPECT_NEAR(reference->errors[i].V_D, galerkin[i], test_support::galerkin_V_D_tolerance) << "M = " << i + 1;
  }
  EXPECT_NEAR(reference->exact.V_D, test_support::exact_V_D, test_support::galerkin_V_D_tolerance);
}

TEST(ValidationData, EtaRunsFromPointThreeToPointNineOverTheTorsionBoxDefaults) {
  const EtaSweep& sweep = data().sweep;
  ASSERT_EQ(sweep.points.size(), 13u);
  EXPECT_EQ(sweep.points.front().eta, 0.3);
  EXPECT_EQ(sweep.points.back().eta, 0.9);
  const auto at_07 =
      std::find_if(sweep.points.begin(), sweep.points.end(), [](const EtaPoint& p) { return p.eta == 0.7; });
  ASSERT_NE(at_07, sweep.points.end());
  EXPECT_NEAR(at_07->V_div, 102.488, 0.0005);
  EXPECT_NEAR(at_07->V_div_corr, 118.342, 0.0005);
  EXPECT_EQ(sweep.gamma, 0.75);
}

TEST(ValidationMarkdown, SameBytesOnEveryRun) {
  EXPECT_EQ(validation_markdown(compute_validation_data(), plots), validation_markdown(data(), plots));
}

TEST(ValidationMarkdown, LinksEveryPlotAndTabulatesEveryWingAndEta) {
  const std::string md = validation_markdown(data(), plots);
  for (const char* file : {"](error.png)\n", "](sweep.png)\n", "](population.png)\n", "](envelope.png)\n"}) {
    EXPECT_NE(md.find(file), std::string::npos) << file;
  }
  for (const StudyWing& wing : study_wings()) {
    EXPECT_NE(line_starting(md, "| " + wing.name + " | "), "") << wing.name;
  }
  EXPECT_NE(line_starting(md, "| Reference | 5 | 0.8 | 0.5 | 0.625 | 15.38 | ").find(" | 208.54174"),
            std::string::npos);
  EXPECT_NE(line_starting(md, "| 0.70 | 102.48"), "");
  EXPECT_NE(line_starting(md, "| 1 | "), "");
  EXPECT_NE(line_starting(md, "| 6 | "), "");
}

TEST(ValidationMarkdown, SectionsComeInTheirOrder) {
  const std::string md = validation_markdown(data(), plots);
  std::size_t previous = 0;
  for (const char* title : {"## The exact solution", "## (a) ", "## (b) ", "## (c) An outside reference",
                            "## (d) Section stiffness", "## (e) The characteristic-section estimate over a population",
                            "## (f) Divergence envelope", "## (g) All figures"}) {
    const std::size_t at = md.find(title);
    ASSERT_NE(at, std::string::npos) << title;
    EXPECT_GT(at, previous) << title;
    previous = at;
  }
}

// Counted here from the samples, not read from the statement's own counts.
TEST(ValidationMarkdown, TheSafeSideClaimsFollowTheNumbers) {
  const EstimatePopulation& p = data().population;
  ASSERT_GE(p.samples.size(), 1000u);
  const std::string md = validation_markdown(data(), plots);
  const std::string wings = std::to_string(p.samples.size());
  for (const bool corrected : {false, true}) {
    const auto safe = std::count_if(p.samples.begin(), p.samples.end(), [corrected](const EstimateSample& s) {
      return (corrected ? s.corrected_to_exact : s.raw_to_exact) < 1.0;
    });
    const std::string name = corrected ? "corrected" : "raw";
    const std::string claim = static_cast<std::size_t>(safe) == p.samples.size()
                                  ? "- The " + name + " estimate is below the exact speed on all " + wings + " wings"
                                  : "- The " + name + " estimate is below the exact speed on " + std::to_string(safe) +
                                        " of " + wings + " wings";
    EXPECT_NE(md.find(claim), std::string::npos) << claim;
  }
  const EtaSweep& sweep = data().sweep;
  const bool below = std::all_of(sweep.points.begin(), sweep.points.end(),
                                 [&](const EtaPoint& q) { return q.V_div_corr < sweep.exact.V_D; });
  EXPECT_EQ(md.find("on this wing the estimate errs on the safe side") != std::string::npos, below);
}

TEST(ValidationData, TheEnvelopeStartsAtTheExactSpeedWithoutTheCorrectionAndFallsBelowItWithIt) {
  const ReferenceEnvelope& e = data().envelope;
  ASSERT_EQ(e.with_correction.rows.size(), 41u);  // 0 to 20 000 m by 500 m
  ASSERT_EQ(e.without_correction.rows.size(), 41u);
  // Sea-level air of the standard is ρ = p0/(R·T0), within 1e-7 of 1.225 kg/m³.
  EXPECT_NEAR(e.without_correction.rows.front().V_TAS, 208.541742, 1e-5);
  for (std::size_t i = 0; i < e.with_correction.rows.size(); ++i) {
    SCOPED_TRACE(e.with_correction.rows[i].air.h);
    EXPECT_LT(e.with_correction.rows[i].V_TAS, e.without_correction.rows[i].V_TAS);
    EXPECT_NEAR(e.without_correction.rows[i].V_EAS, 208.541742, 1e-6);
    if (i > 0) {
      EXPECT_GT(e.with_correction.rows[i].M_D, e.with_correction.rows[i - 1].M_D);
    }
  }
  ASSERT_TRUE(e.with_correction.mach_limit_altitude && e.without_correction.mach_limit_altitude);
  EXPECT_LT(*e.without_correction.mach_limit_altitude, *e.with_correction.mach_limit_altitude);
  const std::string md = validation_markdown(data(), plots);
  EXPECT_NE(line_starting(md, "| 11000 | 0.36392 | "), "");  // the tropopause, as the standard gives it
}

}  // namespace
}  // namespace validation
