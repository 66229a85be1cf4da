// "wingdiv galerkin --exact", driven as a program. Reference numbers: the
// Galerkin speeds of the reference wing, M = 1..6, and its exact speed
// (docs/worked_examples.md, examples 2 and 3; to 1e-5 m/s).

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/reference_values.h"
#include "tests/text_search.h"
#include "tests/tools/wingdiv_run.h"

namespace {

using GalerkinRun = wingdiv_test::WingdivRun;

using wingdiv_test::run_galerkin;

using test_support::galerkin_V_D;
using test_support::has_line;

// The text report keeps the Galerkin speed line and adds a second one for the exact solution; the
// two differ only in the sixth decimal (208.541745 against 208.541742 m/s). The M = 1 row's error
// is traced as (218.825964 − 208.541742) / 208.541742 ≈ 4.931e-02.
TEST(WingdivGalerkinExact, TextAddsTheExactSolutionAndTheErrorOfEveryM) {
  const GalerkinRun run = run_galerkin({"--exact"});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_TRUE(has_line(run.out, "DIVERGENCE SPEED: V_D = 208.541745 m/s")) << "the Galerkin report stays";
  EXPECT_TRUE(has_line(run.out, "EXACT SOLUTION (continuous model, Bessel functions J2, Y2, J3, Y3):"));
  EXPECT_TRUE(has_line(run.out, "DIVERGENCE SPEED: V_D = 208.541742 m/s")) << run.out;
  EXPECT_TRUE(has_line(run.out, "  M      V_D(M) [m/s]        rel. error"));
  EXPECT_TRUE(has_line(run.out, "  1     218.825964110         4.931e-02")) << run.out;
}

// The exact q_D must equal 0.5·rho·V² at rho = 1.225, with a tolerance scaled by V² so that it is
// a relative one. `previous` starts at 1.0, so the M = 1 error only has to lie below 1, and each
// later error must be strictly smaller than the one before it.
TEST(WingdivGalerkinExact, JsonRelativeErrorsFallTowardsZeroFromAbove) {
  const GalerkinRun run = run_galerkin({"--exact", "--json"});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  const nlohmann::json exact = nlohmann::json::parse(run.out)["exact"];
  const double v_exact = exact["V_D"].get<double>();
  EXPECT_NEAR(v_exact, 208.541742, 1e-5);
  EXPECT_NEAR(exact["q_D"].get<double>(), 0.5 * 1.225 * v_exact * v_exact, 1e-9 * v_exact * v_exact);
  ASSERT_EQ(exact["galerkin_error"].size(), 6u);
  double previous = 1.0;
  for (std::size_t i = 0; i < 6; ++i) {
    const nlohmann::json& row = exact["galerkin_error"][i];
    EXPECT_EQ(row["M"], static_cast<int>(i) + 1);
    const double error = row["relative_error"].get<double>();
    // galerkin_V_D[i] is compared as the Galerkin speed for M = i + 1, matching the row's M
    // checked just above.
    EXPECT_NEAR(error, (galerkin_V_D[i] - 208.541742) / 208.541742, 1e-7) << "M = " << i + 1;
    EXPECT_GT(error, 0.0);
    EXPECT_LT(error, previous);
    previous = error;
  }
}

// With e = 0 the text says there is no exact pressure, and the M = 6 row prints "none" and "---".
// With e = -0.1 the JSON gives null for V_D, q_D and the relative errors rather than a number.
TEST(WingdivGalerkinExact, WithoutDivergenceTheExactSolutionSaysSo) {
  const GalerkinRun text = run_galerkin({"--exact", "e=0"});
  ASSERT_EQ(text.exit_code, 0) << text.err;
  EXPECT_TRUE(has_line(text.out, "No positive divergence pressure in the continuous model."));
  EXPECT_TRUE(has_line(text.out, "  6              none               ---")) << text.out;
  const GalerkinRun json = run_galerkin({"--exact", "--json", "e=-0.1"});
  ASSERT_EQ(json.exit_code, 0) << json.err;
  const nlohmann::json exact = nlohmann::json::parse(json.out)["exact"];
  EXPECT_TRUE(exact["V_D"].is_null());
  EXPECT_TRUE(exact["q_D"].is_null());
  EXPECT_TRUE(exact["galerkin_error"][0]["relative_error"].is_null());
}

// Without --exact the "exact" key is still present but null. M = 7 lies outside 1..6: exit 1,
// nothing on standard output, and only that message on standard error, even with --exact asked
// for.
TEST(WingdivGalerkinExact, OnlyAskedForAndInputErrorsStillExitOne) {
  const GalerkinRun plain = run_galerkin({"--json"});
  ASSERT_EQ(plain.exit_code, 0) << plain.err;
  EXPECT_TRUE(nlohmann::json::parse(plain.out).at("exact").is_null());
  const GalerkinRun bad = run_galerkin({"--exact", "M=7"});
  EXPECT_EQ(bad.exit_code, 1);
  EXPECT_EQ(bad.out, "");
  EXPECT_EQ(bad.err, "Parametar Galerkin functions M [1-6] mora biti ceo broj od 1 do 6.\n");
}

}  // namespace
