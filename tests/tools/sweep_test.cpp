// Sweeps: one row per point of the swept ranges, both ends included; a point
// that fails gives its message in the error column and the sweep goes on.
// The speeds at the reference inputs are those `wingdiv section` and
// `wingdiv galerkin` give for the same inputs.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/tools/wingdiv_run.h"

namespace {

using wingdiv_test::lines_of;
using wingdiv_test::run_wingdiv;
using wingdiv_test::WingdivRun;

TEST(WingdivSweep, RangesIncludeBothEndsWithinRoundingListsKeepTheirOrderAndTheLastKeyChangesFastest) {
  struct Range {
    std::string range;
    std::vector<std::string> values;
  };
  const Range ranges[] = {
      {"eta=0.3:0.6:0.1", {"0.3", "0.4", "0.5", "0.6"}},  // 0.1 steps reach 0.6 only within rounding
      {"eta=0.6:0.3:-0.1", {"0.6", "0.5", "0.4", "0.3"}},
      {"eta=0.3:0.65:0.1", {"0.3", "0.4", "0.5", "0.6"}},  // the last step below TO ends it
      {"eta=0.5:0.5:0.1", {"0.5"}},
      {"t1=1mm:2mm:0.5mm", {"0.001", "0.0015", "0.002"}},  // units in every part
      // Lists: the values in their order, each as the shortest text of its number.
      {"eta=0.5,0.3,1e-1", {"0.5", "0.3", "0.1"}},
      {"t1=1mm,0.002", {"0.001", "0.002"}},
      {"aircraft_class=Jedrilica,Lovački avion", {"Jedrilica", "Lovački avion"}},
  };
  for (const Range& r : ranges) {
    const WingdivRun run = run_wingdiv("sweep", {"section", "torsion_box", r.range, "--csv"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const auto lines = lines_of(run.out, "\r\n");
    ASSERT_EQ(lines.size(), r.values.size() + 1) << r.range;
    for (std::size_t i = 0; i < r.values.size(); ++i) {
      EXPECT_EQ(lines[i + 1].substr(0, lines[i + 1].find(',')), r.values[i]) << r.range;
    }
  }

  const WingdivRun grid = run_wingdiv("sweep", {"galerkin", "L=4:5:1", "M=1:3:1", "--json"});
  ASSERT_EQ(grid.exit_code, 0) << grid.err;
  const auto rows = nlohmann::json::parse(grid.out).at("rows");
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[1].at("L").get<double>(), 4.0);
  EXPECT_EQ(rows[1].at("M").get<double>(), 2.0);
  EXPECT_EQ(rows[3].at("L").get<double>(), 5.0);
  EXPECT_NEAR(rows[3].at("V_D").get<double>(), 218.825964, 5e-7);  // M = 1 at the reference wing
}

TEST(WingdivSweep, RowsCarryTheSameSpeedsAsSingleRunsWithUnitsInTheHeader) {
  const WingdivRun run = run_wingdiv("sweep", {"section", "torsion_box", "b=9:10:1", "--csv"});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  const auto lines = lines_of(run.out, "\r\n");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "b [m],V_div [m/s],V_div_corr [m/s],mass_wing [kg],error");
  const auto single = nlohmann::json::parse(run_wingdiv("section", {"torsion_box", "--json"}).out);
  const std::string expected_row = "10.0," + nlohmann::json(single.at("V_div").get<double>()).dump() + "," +
                                   nlohmann::json(single.at("V_div_corr").get<double>()).dump() + ",";
  EXPECT_EQ(lines[2].rfind(expected_row, 0), 0u) << lines[2];
  EXPECT_EQ(lines[2].back(), ',');  // an empty error
}

TEST(WingdivSweep, AFailingPointGivesItsMessageAndTheExitStatusOne) {
  const WingdivRun run = run_wingdiv("sweep", {"section", "solid_rect", "ln=0.4:1.2:0.8", "--json"});
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.err, "wingdiv sweep: 1 of 2 points failed\n");
  const auto rows = nlohmann::json::parse(run.out).at("rows");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_TRUE(rows[0].at("error").is_null());
  EXPECT_GT(rows[0].at("V_div").get<double>(), 0.0);
  EXPECT_EQ(rows[1].at("error"), "Za trenutni integral pretpostavljeno je sužavanje krila: l_n ≤ l_s.");
  EXPECT_TRUE(rows[1].at("V_div").is_null());

  const WingdivRun text = run_wingdiv("sweep", {"section", "solid_rect", "ln=0.4:1.2:0.8"});
  EXPECT_EQ(text.exit_code, 1);
  const auto lines = lines_of(text.out, "\n");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[2].substr(0, lines[2].find("Za ")).find_first_not_of("1.2 -"), std::string::npos) << lines[2];
  EXPECT_TRUE(lines[2].ends_with("  Za trenutni integral pretpostavljeno je sužavanje krila: l_n ≤ l_s.")) << lines[2];
}

TEST(WingdivSweep, RangesAndListsItCannotTakeAreRefusedBeforeAnyPoint) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"section", "torsion_box", "eta=0.3:0.6"}, "eta: range '0.3:0.6' is not FROM:TO:STEP\n"},
      {{"section", "torsion_box", "eta=0.3:0.6:0"}, "eta: range '0.3:0.6:0' has a zero STEP\n"},
      {{"section", "torsion_box", "eta=0.3:0.6:-0.1"},
       "eta: range '0.3:0.6:-0.1' has a STEP that leads away from TO\n"},
      {{"section", "torsion_box", "t1=1mm:2kg:1mm"}, "t1: 'kg' is not a known unit; a length takes m, cm, mm\n"},
      {{"section", "torsion_box", "b=1:x:1"}, "b: range '1:x:1' has no finite number as TO\n"},
      {{"section", "torsion_box", "b=0:1e9:1"}, "b: range '0:1e9:1' gives more than 100000000 points\n"},
      {{"section", "torsion_box", "b=1:20000:1", "eta=0:1:0.0001"}, "the swept keys give more than 100000000 points\n"},
      {{"galerkin", "M=1:6:1", "G=1e10:1e11:nan"}, "G: range '1e10:1e11:nan' has no finite number as STEP\n"},
      {{"galerkin", "L=4,x"}, "L: list '4,x' has no finite number in place 2\n"},
  };
  for (const auto& [args, message] : cases) {
    const WingdivRun run = run_wingdiv("sweep", args);
    EXPECT_EQ(run.exit_code, 1) << args.back();
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, message);
  }
}

}  // namespace
