#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "quellis/solver/divergence_report.h"

namespace quellis {
namespace {

using testing::Contains;
using testing::MatchesRegex;
using testing::StartsWith;

TEST(DivergenceReport, ReferenceWingReportLineByLine) {
  const DivergenceAnalysis a = analyse_divergence(WingParameters{});
  ASSERT_TRUE(a.ok());
  const std::vector<std::string>& lines = a.report_lines;
  ASSERT_EQ(lines.size(), 24u);
  EXPECT_EQ(lines[0], "QUELLIS – DIRECT EIGENVALUE SOLUTION");
  EXPECT_EQ(lines[1], std::string(58, '='));
  EXPECT_EQ(lines[2], "L = 5 m; Cr = 0.8 m; Ct = 0.5 m");
  EXPECT_EQ(lines[3], "S_full = 6.5 m2; x_front = 0.15; x_rear = 0.65");
  EXPECT_EQ(lines[4], "G = 27.69 GPa; t = 0.001 m; k_J = 0.0116129032258");
  EXPECT_EQ(lines[5], "ag = 4.7746482928 rad^-1; e = 0.25; rho = 1.225 kg/m3");
  EXPECT_EQ(lines[6], "Galerkin functions: M = 4");
  EXPECT_EQ(lines[7], std::string(58, '-'));
  EXPECT_THAT(lines[8], MatchesRegex("CRITICAL PRESSURE: q_D = 26637\\.41[0-9]{4} Pa"));
  EXPECT_EQ(lines[9], "DIVERGENCE SPEED: V_D = 208.541745 m/s");
  EXPECT_THAT(lines[10], MatchesRegex("Eigen residual = [0-9]\\.[0-9]{3}e-[0-9]{2}"));
  EXPECT_THAT(lines[11], MatchesRegex("cond\\(Ks\\) = [0-9]\\.[0-9]{3}e\\+0[0-9]"));
  EXPECT_EQ(lines[12], "");
  EXPECT_EQ(lines[13], "CONVERGENCE (same inputs, no eta/gamma correction):");
  EXPECT_EQ(lines[14], "  M         V_D [m/s]         delta [%]");
  EXPECT_THAT(lines[15], MatchesRegex("  1     218\\.82596[0-9]{4}               ---"));
  EXPECT_THAT(lines[16], MatchesRegex("  2     208\\.70595[0-9]{4} +4\\.84893[0-9]"));
  EXPECT_THAT(lines[18], MatchesRegex("  4     208\\.54174[0-9]{4} +[0-9.]+e-04|  4     208\\.54174[0-9]{4} +0\\.000[0-9]+"));
  EXPECT_THAT(lines[20], MatchesRegex("  6     208\\.54174[0-9]{4} +[0-9.]+e-0[0-9]"));
  for (std::size_t i = 15; i <= 20; ++i) EXPECT_EQ(lines[i].size(), 39u) << lines[i];
  EXPECT_EQ(lines[21], "");
  EXPECT_EQ(lines[22], "NOTE: alpha and Cmac do not affect V_D in this model.");
  EXPECT_EQ(lines[23], "The current run uses ONE half-wing; no Orvanta empirical correction.");
  EXPECT_THAT(lines, Contains("DIVERGENCE SPEED: V_D = 208.541745 m/s"));
  ASSERT_EQ(a.convergence.size(), 6u);
}

TEST(DivergenceReport, WithoutDivergenceOneLineReplacesPressureAndSpeed) {
  WingParameters p;
  p.e = 0.0;
  const std::vector<std::string> lines = analyse_divergence(p).report_lines;
  EXPECT_EQ(lines[8], "No positive divergence eigenvalue in the assumed linear model.");
  EXPECT_EQ(lines[9], "Eigen residual = 0.000e+00");
  EXPECT_THAT(lines[10], StartsWith("cond(Ks) = "));
  EXPECT_EQ(lines[14], "  1              none               ---");
  EXPECT_EQ(lines[19], "  6              none               ---");
}

TEST(DivergenceReport, IllConditionedBasisAddsAWarning) {
  DivergenceResult r;
  r.matrices.cond_Ks = 2e8;
  const std::vector<std::string> lines = divergence_report_lines(WingParameters{}, r, {});
  EXPECT_EQ(lines[10], "cond(Ks) = 2.000e+08");
  EXPECT_EQ(lines[11], "WARNING: polynomial basis is becoming ill-conditioned.");
  r.matrices.cond_Ks = 1e8;
  EXPECT_THAT(divergence_report_lines(WingParameters{}, r, {}),
              testing::Not(Contains("WARNING: polynomial basis is becoming ill-conditioned.")));
}

TEST(DivergenceReport, NumbersUseGeneralAndFixedFormats) {
  WingParameters p;
  p.L = 12.5;
  p.Cr = 1.0 / 3.0;
  p.ag = 2.0 * 3.14159;
  p.t = 0.0000125;
  const std::vector<std::string> lines = divergence_report_lines(p, DivergenceResult{}, {});
  EXPECT_EQ(lines[2], "L = 12.5 m; Cr = 0.333333 m; Ct = 0.5 m");
  EXPECT_EQ(lines[4], "G = 27.69 GPa; t = 1.25e-05 m; k_J = 0.0116129032258");
  EXPECT_EQ(lines[5], "ag = 6.2831800000 rad^-1; e = 0.25; rho = 1.225 kg/m3");
}

TEST(DivergenceReport, FailedCalculationIsOneErrorLine) {
  WingParameters p;
  p.L = 0.0;
  const DivergenceAnalysis a = analyse_divergence(p);
  EXPECT_FALSE(a.ok());
  EXPECT_EQ(a.error, "Parametar Semi-span L [m] mora biti pozitivan.");
  EXPECT_EQ(a.report_lines, (std::vector<std::string>{"CALCULATION ERROR: Parametar Semi-span L [m] mora biti pozitivan."}));
  EXPECT_EQ(calculation_error_line("x"), "CALCULATION ERROR: x");
}

}  // namespace
}  // namespace quellis
