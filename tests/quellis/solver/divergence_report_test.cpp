// The direct eigenvalue report of Quellis. The reference wing's lines and its
// convergence table (218.825964 m/s for M = 1 down to 208.541742 m/s) are the
// report of the reference inputs (docs/worked_examples.md, examples 2 and 3).
#include <algorithm>
#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "quellis/solver/divergence_report.h"

namespace quellis {
namespace {

using testing::Contains;
using testing::MatchesRegex;
using testing::Not;
using testing::StartsWith;

// A report line: its exact text, or a pattern where the digits run beyond the
// worked ones.
struct ReportLine {
  std::string text;
  bool pattern = false;
};

ReportLine pattern(std::string text) { return {std::move(text), true}; }

TEST(DivergenceReport, ReferenceWingReportLineByLine) {
  const DivergenceAnalysis a = analyse_divergence(WingParameters{});
  ASSERT_TRUE(a.ok());
  const std::vector<ReportLine> listing = {
      {"QUELLIS – DIRECT EIGENVALUE SOLUTION"},
      {std::string(58, '=')},
      {"L = 5 m; Cr = 0.8 m; Ct = 0.5 m"},
      {"S_full = 6.5 m2; x_front = 0.15; x_rear = 0.65"},
      {"G = 27.69 GPa; t = 0.001 m; k_J = 0.0116129032258"},
      {"ag = 4.7746482928 rad^-1; e = 0.25; rho = 1.225 kg/m3"},
      {"Galerkin functions: M = 4"},
      {std::string(58, '-')},
      pattern("CRITICAL PRESSURE: q_D = 26637\\.41[0-9]{4} Pa"),
      {"DIVERGENCE SPEED: V_D = 208.541745 m/s"},
      pattern("Eigen residual = [0-9]\\.[0-9]{3}e-[0-9]{2}"),
      pattern("cond\\(Ks\\) = [0-9]\\.[0-9]{3}e\\+0[0-9]"),
      {""},
      {"CONVERGENCE (same inputs, no eta/gamma correction):"},
      {"  M         V_D [m/s]         delta [%]"},
      pattern("  1     218\\.82596[0-9]{4}               ---"),
      pattern("  2     208\\.70595[0-9]{4} +4\\.84893[0-9]"),
      pattern("  3     208\\.54204[0-9]{4} +[0-9.e+-]+"),
      pattern("  4     208\\.54174[0-9]{4} +[0-9.]+e-04|  4     208\\.54174[0-9]{4} +0\\.000[0-9]+"),
      pattern("  5     208\\.54174[0-9]{4} +[0-9.e+-]+"),
      pattern("  6     208\\.54174[0-9]{4} +[0-9.]+e-0[0-9]"),
      {""},
      {"NOTE: alpha and Cmac do not affect V_D in this model."},
      {"The current run uses ONE half-wing; no Orvanta empirical correction."},
  };
  const std::vector<std::string>& lines = a.report_lines;
  ASSERT_EQ(lines.size(), listing.size());
  for (std::size_t i = 0; i < listing.size(); ++i) {
    if (listing[i].pattern) {
      EXPECT_THAT(lines[i], MatchesRegex(listing[i].text));
    } else {
      EXPECT_EQ(lines[i], listing[i].text);
    }
    // The convergence rows are one fixed-width table.
    if (lines[i].starts_with("  ") && !lines[i].starts_with("  M")) {
      EXPECT_EQ(lines[i].size(), 39u) << lines[i];
    }
  }
  ASSERT_EQ(a.convergence.size(), 6u);
}

TEST(DivergenceReport, WithoutDivergenceOneLineReplacesPressureAndSpeed) {
  WingParameters p;
  p.e = 0.0;
  const std::vector<std::string> lines = analyse_divergence(p).report_lines;
  EXPECT_THAT(lines, Contains("No positive divergence eigenvalue in the assumed linear model."));
  EXPECT_THAT(lines, Not(Contains(StartsWith("CRITICAL PRESSURE"))));
  EXPECT_THAT(lines, Not(Contains(StartsWith("DIVERGENCE SPEED"))));
  EXPECT_THAT(lines, Contains("Eigen residual = 0.000e+00"));
  EXPECT_THAT(lines, Contains(StartsWith("cond(Ks) = ")));
  EXPECT_THAT(lines, Contains("  1              none               ---"));
  EXPECT_THAT(lines, Contains("  6              none               ---"));
}

TEST(DivergenceReport, IllConditionedBasisAddsAWarning) {
  const std::string warning = "WARNING: polynomial basis is becoming ill-conditioned.";
  DivergenceResult r;
  r.matrices.cond_Ks = 2e8;
  const std::vector<std::string> lines = divergence_report_lines(WingParameters{}, r, {});
  const auto condition = std::find(lines.begin(), lines.end(), "cond(Ks) = 2.000e+08");
  ASSERT_NE(condition, lines.end());
  ASSERT_NE(condition + 1, lines.end());
  EXPECT_EQ(*(condition + 1), warning) << "the warning follows the condition number";
  r.matrices.cond_Ks = 1e8;
  EXPECT_THAT(divergence_report_lines(WingParameters{}, r, {}), Not(Contains(warning)));
}

TEST(DivergenceReport, NumbersUseGeneralAndFixedFormats) {
  WingParameters p;
  p.L = 12.5;
  p.Cr = 1.0 / 3.0;
  p.ag = 2.0 * 3.14159;
  p.t = 0.0000125;
  const std::vector<std::string> lines = divergence_report_lines(p, DivergenceResult{}, {});
  EXPECT_THAT(lines, Contains("L = 12.5 m; Cr = 0.333333 m; Ct = 0.5 m"));
  EXPECT_THAT(lines, Contains("G = 27.69 GPa; t = 1.25e-05 m; k_J = 0.0116129032258"));
  EXPECT_THAT(lines, Contains("ag = 6.2831800000 rad^-1; e = 0.25; rho = 1.225 kg/m3"));
}

TEST(DivergenceReport, FailedCalculationIsOneErrorLine) {
  WingParameters p;
  p.L = 0.0;
  const DivergenceAnalysis a = analyse_divergence(p);
  EXPECT_FALSE(a.ok());
  EXPECT_EQ(a.error, "Parametar Semi-span L [m] mora biti pozitivan.");
  EXPECT_EQ(a.report_lines,
            (std::vector<std::string>{"CALCULATION ERROR: Parametar Semi-span L [m] mora biti pozitivan."}));
  EXPECT_EQ(calculation_error_line("x"), "CALCULATION ERROR: x");
}

}  // namespace
}  // namespace quellis
