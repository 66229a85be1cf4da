// The section sub-command of wingdiv, driven as a program.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/tools/wingdiv_run.h"

namespace {

using SectionRun = wingdiv_test::WingdivRun;

SectionRun run_section(const std::vector<std::string>& args) { return wingdiv_test::run_wingdiv("section", args); }

TEST(WingdivSection, TorsionBoxDefaultsAsJson) {
  const SectionRun run = run_section({"torsion_box", "--json"});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const auto json = nlohmann::json::parse(run.out);
  EXPECT_NEAR(json.at("V_div").get<double>(), 102.488, 0.0005);
  EXPECT_NEAR(json.at("V_div_corr").get<double>(), 118.342, 0.0005);
  EXPECT_EQ(json.at("inputs").at("S").get<double>(), 6.5);
  EXPECT_EQ(json.at("inputs").at("aircraft_class"), "GA avion (Cessna 172)");
  EXPECT_EQ(json.at("gamma_range"), "0.7-0.85");
}

TEST(WingdivSection, NacaBoxJsonCarriesTheCellScalarsAndTheMendedMass) {
  const SectionRun run =
      run_section({"naca_box", "--json", "naca_family=NACA 5", "naca_code=23015", "b=10.67", "ls=1.6", "ln=1.36",
                   "G=2.6e10", "t1=0.0012", "t2=0.0008", "t3=0.0012", "t4=0.0008", "cz=0.55", "alpha_deg=5"});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  const auto json = nlohmann::json::parse(run.out);
  EXPECT_NEAR(json.at("mass_wing").get<double>(), 46.329, 0.0005);
  EXPECT_NEAR(json.at("V_div").get<double>(), 119.218, 0.0005);
  EXPECT_NEAR(json.at("geom").at("Abar").get<double>(), 0.06831559, 5e-9);
  EXPECT_TRUE(json.contains("integral_l_dy"));
  EXPECT_TRUE(json.contains("skin_coeff"));
}

TEST(WingdivSection, TextListsKeysAndTakesTheClassOption) {
  const SectionRun run = run_section({"solid_rect", "--class", "Lovački avion"});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_NE(run.out.find("\ngamma = 0.6\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\nrect_factor = "), std::string::npos);
  EXPECT_NE(run.out.find("inputs.aircraft_class = Lovački avion\n"), std::string::npos);
}

TEST(WingdivSection, FamilyWithSurroundingBlanksIsTheOfferedFamily) {
  const SectionRun padded = run_section({"full_naca", "--json", "naca_family=  NACA 4 ", "naca_code=0012"});
  const SectionRun exact = run_section({"full_naca", "--json", "naca_family=NACA 4", "naca_code=0012"});
  ASSERT_EQ(padded.exit_code, 0) << padded.err;
  EXPECT_EQ(padded.out, exact.out);
}

}  // namespace
