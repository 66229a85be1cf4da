// The compare sub-command of wingdiv, driven as a program. Reference numbers:
// the torsion-box defaults (V_div 102.488 m/s, V_div_corr 118.342 m/s), which
// are the reference wing of the Galerkin model, and its Galerkin speeds
// (208.541745 m/s for M = 4, 208.541742 m/s converged).

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/text_search.h"
#include "tests/tools/wingdiv_run.h"

namespace {

using CompareRun = wingdiv_test::WingdivRun;

CompareRun run_compare(const std::vector<std::string>& args) { return wingdiv_test::run_wingdiv("compare", args); }

nlohmann::json compare_json(std::vector<std::string> args) {
  args.push_back("--json");
  const CompareRun run = run_compare(args);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  return nlohmann::json::parse(run.out);
}

using test_support::line_starting;

double last_number(const std::string& line) { return std::stod(line.substr(line.find_last_of(' ') + 1)); }

TEST(WingdivCompare, ReferenceWingTextListsTheFourSpeedsAndWhy) {
  const CompareRun run = run_compare({});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(line_starting(run.out, "Aircraft class:"), "Aircraft class: GA avion (Cessna 172); gamma = 0.75");
  const std::string raw = line_starting(run.out, "Characteristic section, raw ");
  EXPECT_NE(raw.find(" 102.48"), std::string::npos) << raw;
  EXPECT_NEAR(last_number(raw), 102.488 / 208.541742, 1e-5);
  EXPECT_NE(line_starting(run.out, "Characteristic section, corrected").find(" 118.34"), std::string::npos);
  EXPECT_NE(line_starting(run.out, "Galerkin, M = 4 ").find(" 208.541745 "), std::string::npos);
  EXPECT_EQ(last_number(line_starting(run.out, "Exact, continuous model")), 1.0);
  EXPECT_NE(run.out.find("surface of both halves against\n  the stiffness of one half"), std::string::npos);
  EXPECT_NE(line_starting(run.out, "  V_raw / V_exact = sqrt(2 / (pi^2 * eta)) = 0.538042 at eta = 0.7;"), "");
}

TEST(WingdivCompare, ReferenceWingJsonHoldsSpeedsAndRatios) {
  const nlohmann::json j = compare_json({});
  const double exact = j["exact"]["V_D"].get<double>();
  EXPECT_NEAR(exact, 208.541742, 1e-5);
  EXPECT_NEAR(j["exact"]["q_D"].get<double>(), 0.5 * 1.225 * exact * exact, 1e-9 * exact * exact);
  EXPECT_NEAR(j["characteristic_section"]["V_div"].get<double>(), 102.488, 0.0005);
  EXPECT_NEAR(j["characteristic_section"]["V_div_corr"].get<double>(), 118.342, 0.0005);
  EXPECT_EQ(j["characteristic_section"]["eta"].get<double>(), 0.7);
  EXPECT_EQ(j["galerkin"]["M"], 4);
  EXPECT_NEAR(j["galerkin"]["V_D"].get<double>(), 208.541745, 1e-5);
  EXPECT_NEAR(j["ratios"]["raw_to_exact"].get<double>(), 102.488 / 208.541742, 3e-6);
  EXPECT_NEAR(j["ratios"]["corrected_to_exact"].get<double>(), 118.342 / 208.541742, 3e-6);
  EXPECT_GT(j["ratios"]["galerkin_to_exact"].get<double>(), 1.0);
  EXPECT_LT(j["ratios"]["galerkin_to_exact"].get<double>(), 1.0 + 1e-7);
  EXPECT_EQ(j["wing"]["G_GPa"].get<double>(), 27.69);
}

// Without taper only the two named causes remain: the surface of both halves
// (a factor 2 in V²) and the section for the span (1/eta against π²/4). The
// untapered wing itself is computed as the limit of the tapered ones.
TEST(WingdivCompare, UntaperedWingShowsOnlyTheSurfaceAndSectionFactors) {
  const std::pair<const char*, double> tip_chords[] = {{"Ct=0.7999992", 1e-6}, {"Ct=0.8", 1e-9}};
  for (const auto& [tip_chord, tolerance] : tip_chords) {
    for (const std::string eta : {"0.4", "0.7", "0.9"}) {
      const nlohmann::json j = compare_json({tip_chord, "eta=" + eta});
      const double expected = std::sqrt(2.0 / (std::numbers::pi * std::numbers::pi * std::stod(eta)));
      EXPECT_NEAR(j["ratios"]["raw_to_exact"].get<double>(), expected, tolerance * expected)
          << tip_chord << ", eta = " << eta;
      EXPECT_NEAR(j["ratios"]["untapered_raw_to_exact"].get<double>(), expected, 1e-15) << "eta = " << eta;
    }
  }
}

TEST(WingdivCompare, ClassAndGalerkinFunctionsAreTakenFromTheArguments) {
  const nlohmann::json j = compare_json({"--class", "Lovački avion", "M=1"});
  EXPECT_EQ(j["characteristic_section"]["aircraft_class"], "Lovački avion");
  EXPECT_NEAR(j["characteristic_section"]["V_div_corr"].get<double>(),
              j["characteristic_section"]["V_div"].get<double>() / std::sqrt(0.6), 1e-9);
  EXPECT_NEAR(j["galerkin"]["V_D"].get<double>(), 218.825964, 1e-5);
  EXPECT_NEAR(j["exact"]["V_D"].get<double>(), 208.541742, 1e-5);  // M does not enter the exact solution
}

}  // namespace
