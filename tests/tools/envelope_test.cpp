// `wingdiv envelope`: the Galerkin wing over the standard atmosphere, one row
// per altitude. At sea level without the compressibility correction the speed
// is the program's V_D for rho = 1.225 (208.541745 m/s for the reference wing,
// M = 4); the options take units and are refused as the window's fields are.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "quellis/solver/divergence_envelope.h"
#include "quellis/solver/envelope_text.h"
#include "tests/tools/wingdiv_run.h"

namespace {

using wingdiv_test::run_wingdiv;
using wingdiv_test::WingdivRun;

nlohmann::json envelope_json(std::vector<std::string> args) {
  args.push_back("--json");
  const WingdivRun run = run_wingdiv("envelope", args);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  return nlohmann::json::parse(run.out);
}

TEST(WingdivEnvelope, RowsFromSeaLevelToHWithTheSeaLevelSpeedOfGalerkin) {
  const auto defaults = envelope_json({});
  ASSERT_EQ(defaults.at("rows").size(), 21u);
  EXPECT_EQ(defaults.at("rows")[20].at("h").get<double>(), 20000.0);
  EXPECT_EQ(defaults.at("units").at("rows").at("V_D_EAS"), "m/s");

  const auto incompressible = envelope_json({"--incompressible", "--h-max", "3000", "--h-step", "1500"});
  const auto& rows = incompressible.at("rows");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_NEAR(rows[0].at("V_D_TAS").get<double>(), 208.541745, 1e-5);
  EXPECT_NEAR(rows[0].at("V_D_EAS").get<double>(), 208.541745, 1e-5);
  // Without the correction the EAS stays the sea-level speed at every altitude.
  EXPECT_NEAR(rows[2].at("V_D_EAS").get<double>(), 208.541745, 1e-5);
  EXPECT_GT(rows[2].at("V_D_TAS").get<double>(), rows[0].at("V_D_TAS").get<double>());
}

TEST(WingdivEnvelope, UnitsOnOptionsGiveTheResultsOfTheirNumbers) {
  const WingdivRun with_units = run_wingdiv("envelope", {"--dive-speed", "540km/h", "--h-max", "400000cm", "--csv"});
  const WingdivRun plain = run_wingdiv("envelope", {"--dive-speed", "150", "--h-max", "4000", "--csv"});
  ASSERT_EQ(plain.exit_code, 0) << plain.err;
  EXPECT_EQ(with_units.out, plain.out);
  EXPECT_EQ(plain.out.substr(0, plain.out.find("\r\n")),
            "h [m],T [K],p [Pa],rho [kg/m3],a [m/s],M_D [-],V_D_TAS [m/s],V_D_EAS [m/s],beyond_mach_limit,"
            "margin [-],below_margin");
}

// One table: Quellis' envelope window writes its model, q_D0 and V_DD records
// above it, the calculator writes it alone, column for column and byte for byte.
TEST(WingdivEnvelope, CsvIsTheTableOfTheWindowsCsvFile) {
  for (const bool with_dive_speed : {false, true}) {
    quellis::EnvelopeRequest request;
    request.h_max = 4000.0;
    if (with_dive_speed) request.dive_speed = 150.0;
    std::string window = quellis::envelope_csv_text(request, quellis::divergence_envelope(request));
    const std::size_t records_above = with_dive_speed ? 3 : 2;
    for (std::size_t i = 0; i < records_above; ++i) window.erase(0, window.find("\r\n") + 2);

    std::vector<std::string> args = {"--h-max", "4000", "--csv"};
    if (with_dive_speed) args.insert(args.end(), {"--dive-speed", "150"});
    const WingdivRun run = run_wingdiv("envelope", args);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.out, window);
  }
}

TEST(WingdivEnvelope, AWingThatDoesNotDivergeHasNoRows) {
  const auto none = envelope_json({"e=-0.25"});
  EXPECT_TRUE(none.at("q_D0").is_null());
  EXPECT_TRUE(none.at("rows").empty());
  const WingdivRun text = run_wingdiv("envelope", {"e=-0.25"});
  EXPECT_EQ(text.exit_code, 0);
  EXPECT_EQ(text.out, "The wing does not diverge in the assumed linear model: there is no divergence envelope.\n");
}

TEST(WingdivEnvelope, RefusedInputsExitOneWithTheirMessage) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--h-max", "25000"}, "H"},
      {{"--h-step", "0"}, "step"},
      {{"--dive-speed", "-5"}, "V_DD"},
      {{"--h-step", "1kg"}, "--h-step: 'kg' is not a known unit; a length takes m, cm, mm"},
      {{"M=9"}, "Galerkin functions M [1-6]"},
  };
  for (const auto& [args, named] : cases) {
    const WingdivRun run = run_wingdiv("envelope", args);
    EXPECT_EQ(run.exit_code, 1) << args.front();
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(named), std::string::npos) << run.err;
  }
  EXPECT_EQ(run_wingdiv("envelope", {"--h-max"}).exit_code, 2);
}

}  // namespace
