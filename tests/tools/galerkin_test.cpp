// The galerkin sub-command of wingdiv, driven as a program.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/text_search.h"
#include "tests/tools/wingdiv_run.h"

namespace {

using test_support::contains;
using test_support::starts_with;

using GalerkinRun = wingdiv_test::WingdivRun;

using wingdiv_test::run_galerkin;

// Splits on "\n" alone, because the galerkin report's lines end in a bare newline and not in CR
// LF.
std::vector<std::string> lines_of(const std::string& text) { return wingdiv_test::lines_of(text, "\n"); }

TEST(WingdivGalerkin, DefaultsPrintTheDivergenceReport) {
  const GalerkinRun run = run_galerkin({});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const std::vector<std::string> lines = lines_of(run.out);
  ASSERT_EQ(lines.size(), 24u) << run.out;
  EXPECT_EQ(lines[0], "QUELLIS – DIRECT EIGENVALUE SOLUTION");
  EXPECT_EQ(lines[2], "L = 5 m; Cr = 0.8 m; Ct = 0.5 m");
  EXPECT_EQ(lines[6], "Galerkin functions: M = 4");
  EXPECT_EQ(lines[9], "DIVERGENCE SPEED: V_D = 208.541745 m/s");
  EXPECT_EQ(lines[14], "  M         V_D [m/s]         delta [%]");
  EXPECT_TRUE(starts_with(lines[15], "  1     218.82596")) << lines[15];
  EXPECT_EQ(lines[23], "The current run uses ONE half-wing; no Orvanta empirical correction.");
}

// M=2 and e=0 override the reference wing. With e = 0 there is no positive eigenvalue, so the
// convergence rows read "none" with "---" for delta. The surrounding newlines make each match a
// whole line.
TEST(WingdivGalerkin, KeysOverrideTheReferenceWing) {
  const GalerkinRun run = run_galerkin({"M=2", "e=0"});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_TRUE(contains(run.out, "Galerkin functions: M = 2\n")) << run.out;
  EXPECT_TRUE(contains(run.out, "\nNo positive divergence eigenvalue in the assumed linear model.\n")) << run.out;
  EXPECT_TRUE(contains(run.out, "\n  1              none               ---\n")) << run.out;
}

// --twist appends 5 lines plus one per station: 201 stations from y = 0 to y = L = 5 m, a step of
// 5 / 200 = 0.025 m. The root twist prints as zero, and the last row starts at 5.000000.
TEST(WingdivGalerkin, TwistInTextAddsATable) {
  const GalerkinRun run = run_galerkin({"--twist", "100"});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  const std::vector<std::string> lines = lines_of(run.out);
  ASSERT_EQ(lines.size(), 24u + 5u + 201u);
  EXPECT_EQ(lines[25], "TWIST AT V = 100.00 m/s");
  EXPECT_EQ(lines[26], "Regime: ISPOD V_D");
  EXPECT_EQ(lines[27], "          y [m]        theta [deg]");
  EXPECT_EQ(lines[29], "       0.000000         0.00000000");
  EXPECT_TRUE(starts_with(lines.back(), "       5.000000 ")) << lines.back();
}

// With M = 6 the speed matches the exact 208.541742 to within 1e-5. The mode coefficients must sum
// to 1 within 1e-12. S_full is 6.5, which is 2 × 5 × (0.8 + 0.5) / 2 for two trapezoidal halves.
// The M = 1 row's change is null because it has no earlier M to compare with.
TEST(WingdivGalerkin, JsonHoldsResultConvergenceAndTwist) {
  const GalerkinRun run = run_galerkin({"--json", "--twist=100", "M=6"});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  const nlohmann::json j = nlohmann::json::parse(run.out);
  EXPECT_NEAR(j["V_D"].get<double>(), 208.541742, 1e-5);
  EXPECT_NEAR(j["q_D"].get<double>(), 0.5 * 1.225 * 208.541742 * 208.541742, 1e-2);
  ASSERT_EQ(j["mode_coeff"].size(), 6u);
  double tip = 0.0;
  for (const auto& a : j["mode_coeff"]) tip += a.get<double>();
  EXPECT_NEAR(tip, 1.0, 1e-12);
  EXPECT_LT(j["eigen_residual"].get<double>(), 1e-7);
  EXPECT_GT(j["cond_Ks"].get<double>(), 1.0);
  EXPECT_NEAR(j["k_J"].get<double>(), 0.011612903225806452, 1e-14);
  EXPECT_EQ(j["S_full"].get<double>(), 6.5);
  ASSERT_EQ(j["convergence"].size(), 6u);
  EXPECT_EQ(j["convergence"][0]["M"], 1);
  EXPECT_NEAR(j["convergence"][0]["V_D"].get<double>(), 218.825964, 1e-5);
  EXPECT_TRUE(j["convergence"][0]["change"].is_null());
  EXPECT_NEAR(j["convergence"][3]["V_D"].get<double>(), 208.541745, 1e-5);
  EXPECT_EQ(j["twist_speed"].get<double>(), 100.0);
  ASSERT_EQ(j["stations"].size(), 201u);
  ASSERT_EQ(j["twist"].size(), 201u);
  EXPECT_EQ(j["stations"][200].get<double>(), 5.0);
  EXPECT_EQ(j["twist"][0].get<double>(), 0.0);
  EXPECT_GT(j["twist"][200].get<double>(), 0.0);
}

// When there is no divergence, V_D, q_D, mode_coeff and twist become null, but eigen_residual
// stays the number 0.0. The convergence list keeps all six rows, with a null V_D for M = 6.
TEST(WingdivGalerkin, JsonWithoutDivergenceUsesNull) {
  const GalerkinRun run = run_galerkin({"e=-0.1", "--json"});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  const nlohmann::json j = nlohmann::json::parse(run.out);
  EXPECT_TRUE(j["V_D"].is_null());
  EXPECT_TRUE(j["q_D"].is_null());
  EXPECT_TRUE(j["mode_coeff"].is_null());
  EXPECT_EQ(j["eigen_residual"].get<double>(), 0.0);
  EXPECT_TRUE(j["convergence"][5]["V_D"].is_null());
  EXPECT_TRUE(j["twist"].is_null());
}

// Twist at a speed carries its regime in every format. Next to V_D (here the
// printed V_D = 208.541745 m/s, 8.7e-10 of it below the pole, and as far
// above) the twist is only rounding: singular on both sides, as at V_D itself.
TEST(WingdivGalerkin, TwistCarriesItsRegimeAndIsSingularOnBothSidesOfTheDivergenceSpeed) {
  // v_d is the unrounded JSON speed. The cases probe the printed rounding 208.541745, the mirror
  // point v_d + (v_d − 208.541745) at the same distance on the other side, and v_d itself, and all
  // three must be singular. dump() writes the double with round-trip precision, so the program
  // reads back the same value.
  const double v_d = nlohmann::json::parse(run_galerkin({"--json"}).out)["V_D"].get<double>();
  struct Case {
    std::string speed;
    std::string regime;
    std::string words;
  };
  // 100 m/s lies below V_D and 250 m/s above it. Each row gives the JSON/CSV regime name and the
  // text's own words for that regime.
  const Case cases[] = {
      {"100", "below_divergence", "ISPOD V_D"},
      {"250", "post_critical", "POSTKRITICNO (formalno)"},
      {"208.541745", "singular", "SINGULAR"},
      {nlohmann::json(v_d + (v_d - 208.541745)).dump(), "singular", "SINGULAR"},
      {nlohmann::json(v_d).dump(), "singular", "SINGULAR"},
  };
  // Each speed runs once per format. The regime appears as the JSON "regime" value, as a
  // comma-delimited CSV field and as a "Regime:" text line. theta_tip is null exactly in the
  // singular case, yet twist still holds 201 entries.
  for (const Case& c : cases) {
    const GalerkinRun json = run_galerkin({"--twist", c.speed, "--json"});
    ASSERT_EQ(json.exit_code, 0) << c.speed << json.err;
    const nlohmann::json j = nlohmann::json::parse(json.out);
    EXPECT_EQ(j["regime"], c.regime) << c.speed;
    EXPECT_EQ(j["twist"].size(), 201u);
    EXPECT_EQ(j["theta_tip"].is_null(), c.regime == "singular") << c.speed;

    const GalerkinRun csv = run_galerkin({"--twist", c.speed, "--csv"});
    ASSERT_EQ(csv.exit_code, 0) << csv.err;
    EXPECT_TRUE(contains(csv.out, "," + c.regime + ",")) << csv.out;

    const GalerkinRun text = run_galerkin({"--twist", c.speed});
    EXPECT_TRUE(contains(text.out, "\nRegime: " + c.words + "\n")) << c.speed;
    // The text prints this line only in the singular regime.
    EXPECT_EQ(contains(text.out, "\nNema konacnog statickog resenja: "), c.regime == "singular") << c.speed;
  }
}

}  // namespace
