// The compare sub-command of wingdiv, driven as a program. Reference numbers:
// the torsion-box defaults (V_div 102.488 m/s, V_div_corr 118.342 m/s), which
// are the reference wing of the Galerkin model, and its Galerkin speeds
// (208.541745 m/s for M = 4, 208.541742 m/s converged).

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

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

std::string line_starting(const std::string& text, const std::string& start) {
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(start, 0) == 0) return line;
  }
  return "";
}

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

struct FailingCompare {
  std::vector<std::string> args;
  int exit_code;
  std::string err_start;
};

void PrintTo(const FailingCompare& c, std::ostream* os) {
  for (const std::string& arg : c.args) *os << arg << ' ';
}

class WingdivCompareFails : public testing::TestWithParam<FailingCompare> {};

TEST_P(WingdivCompareFails, WithItsExitCodeAndNothingOnStandardOutput) {
  const CompareRun run = run_compare(GetParam().args);
  EXPECT_EQ(run.exit_code, GetParam().exit_code);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err.rfind(GetParam().err_start, 0), 0u) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    UsageAndInputErrors, WingdivCompareFails,
    testing::Values(
        FailingCompare{{"span=5"}, 2, "wingdiv compare: unknown key 'span'"},
        FailingCompare{{"t1=0.001"}, 2, "wingdiv compare: unknown key 't1'"},
        FailingCompare{{"eta"}, 2, "wingdiv compare: malformed argument 'eta'"},
        FailingCompare{{"--class"}, 2, "wingdiv compare: --class needs a class name"},
        FailingCompare{{"--exact"}, 2, "wingdiv compare: unknown option '--exact'"},
        // The Galerkin rules first, then those of the torsion box.
        FailingCompare{{"M=7", "eta=0"}, 1, "Parametar Galerkin functions M [1-6] mora biti ceo broj od 1 do 6.\n"},
        FailingCompare{{"e=1.5"}, 1, "Relativni ekscentricitet e mora biti izmedju -1 i 1.\n"},
        FailingCompare{{"eta=0", "--json"}, 1, "eta mora biti veće od nule.\n"},
        FailingCompare{{"eta=0,7"}, 1, "eta: '0,7' is not a number\n"},
        FailingCompare{{"--class=Balon"}, 1, "aircraft_class: unknown class 'Balon'; the classes are \"UAV"},
        FailingCompare{{"alpha_deg=0"}, 1, "Napadni ugao alpha mora biti veći od nule.\n"},
        FailingCompare{{"e=0"}, 1, "Proizvod e * l mora biti pozitivan."}));

TEST(WingdivCompare, AFailedWriteIsAnErrorNotASuccess) {
  const CompareRun run = wingdiv_test::run_wingdiv("compare", {}, wingdiv_test::Output::DeviceFull);
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_NE(run.err.find("could not be written"), std::string::npos) << run.err;
}

}  // namespace
