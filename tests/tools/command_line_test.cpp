// The calculator's one command line: help on every level, the same key in the
// same unit everywhere, units on values, errors that name the key.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/tools/wingdiv_run.h"

namespace {

using wingdiv_test::run_wingdiv;
using wingdiv_test::WingdivRun;

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(WingdivCommandLine, EverySubcommandAnswersHelpWithItsKeysUnitsAndDefaults) {
  struct Help {
    std::vector<std::string> line;  // the first word is the command
    std::vector<std::string> lines_shown;
    std::vector<std::string> not_shown = {};
  };
  const Help helps[] = {
      {{"section", "torsion_box", "--help"},
       {"Usage: wingdiv section", "  G               Pa     2.769e10                 shear modulus\n",
        "  t1              m      0.001                    front wall thickness\n", "Lovački avion", "g/cm3"}},
      {{"section", "-h"}, {"torsion_box: cz alpha_deg b ls ln kh", "naca_box:", "--detailed-pdf FILE"}},
      {{"galerkin", "-h"},
       {"  G               Pa     27.69e9                  shear modulus\n",
        "  G_GPa           GPa    27.69                    shear modulus in GPa (or G in Pa)\n", "--twist SPEED"}},
      {{"compare", "--help"}, {"  G               Pa     ", "  eta             -      0.7 ", "Jedrilica"}},
      {{"sweep", "section", "naca_box", "--help"}, {"KEY=FROM:TO:STEP sweeps", "naca_code", "V_div_corr"}},
      {{"sweep", "galerkin", "--help"}, {"q_D, V_D and error", "  L               m      5.0 "}, {"  Cmac "}},
      {{"sweep", "--help"},
       {"usage: wingdiv sweep section MODEL", "wingdiv sweep galerkin", "naca_box: b ls ln eta",
        "  L               m      5.0 ", "needs a STEP with one"}},
      // Each option's help speaks of its own command.
      {{"galerkin", "--help"}, {"add the exact solution and the Galerkin errors against it"}, {"envelope"}},
      {{"envelope", "--help"},
       {"--dive-speed V_DD", "--h-max H", "  G               Pa     ", "margin V_D EAS",
        "q_D0 from the exact solution"},
       {"  rho ", "  alpha_deg ", "  Cmac ", "Galerkin errors"}},
      {{"classes", "--help"}, {"Usage: wingdiv classes", "--json", "--quiet"}},
      {{"--help"}, {"usage: wingdiv section MODEL", "wingdiv sweep galerkin", "wingdiv classes"}},
  };
  for (const Help& help : helps) {
    const std::vector<std::string> args(help.line.begin() + 1, help.line.end());
    const WingdivRun run = run_wingdiv(help.line.front(), args);
    EXPECT_EQ(run.exit_code, 0) << help.line.front();
    EXPECT_EQ(run.err, "");
    for (const std::string& line : help.lines_shown) EXPECT_TRUE(has(run.out, line)) << line << "\n" << run.out;
    for (const std::string& line : help.not_shown) EXPECT_FALSE(has(run.out, line)) << line << "\n" << run.out;
  }
}

TEST(WingdivCommandLine, AValueWithAUnitGivesExactlyTheResultOfItsNumberInTheFieldUnit) {
  struct Same {
    std::string command;
    std::vector<std::string> with_unit;
    std::vector<std::string> plain;
  };
  const Same cases[] = {
      {"section", {"torsion_box", "G=27.69GPa"}, {"torsion_box", "G=27.69e9"}},
      {"section", {"torsion_box", "t1=1mm", "b=1000cm"}, {"torsion_box", "t1=0.001", "b=10"}},
      {"section", {"solid_rect", "rho_m=2.7g/cm3", "G=26000 MPa"}, {"solid_rect", "rho_m=2700", "G=2.6e10"}},
      // G is in Pa in every subcommand; G_GPa stays for the scripts that use it.
      {"galerkin", {"G=27.69e9"}, {"G_GPa=27.69"}},
      {"galerkin", {"G=25GPa", "L=500cm"}, {"G_GPa=25", "L=5"}},
      {"compare", {"G=2.6e10"}, {"G_GPa=26"}},
      {"galerkin", {"--twist", "360km/h"}, {"--twist", "100"}},
  };
  for (const Same& c : cases) {
    const WingdivRun unit = run_wingdiv(c.command, c.with_unit);
    const WingdivRun plain = run_wingdiv(c.command, c.plain);
    ASSERT_EQ(unit.exit_code, 0) << unit.err;
    EXPECT_EQ(unit.out, plain.out) << c.with_unit.back();
  }
}

TEST(WingdivCommandLine, ValuesItCannotTakeNameTheKeyAndExitOne) {
  struct Refused {
    std::string command;
    std::vector<std::string> args;
    std::string message;
  };
  const Refused cases[] = {
      {"section", {"torsion_box", "b=abc"}, "b: 'abc' is not a number"},
      {"section", {"torsion_box", "t1=1kg/m3"}, "t1: 'kg/m3' is not a unit of a length (m, cm, mm)"},
      {"section",
       {"torsion_box", "G=27.69GPascal"},
       "G: 'GPascal' is not a known unit; a modulus or pressure takes "
       "Pa, kPa, MPa, GPa, N/m2"},
      {"section", {"torsion_box", "eta=0.7m"}, "eta: 'm' given, but eta is a plain number and takes no unit"},
      {"galerkin", {"G=abc"}, "G: 'abc' is not a number"},
      {"galerkin", {"rho=inf"}, "rho: 'inf' is not a finite number"},
      {"compare", {"aircraft_class=Balon"}, "aircraft_class: unknown class 'Balon'; the classes are \"UAV"},
      // A unit is refused alike in a key and in an option.
      {"galerkin", {"--twist", "100kg"}, "--twist: 'kg' is not a known unit; a speed takes m/s, km/h"},
      {"envelope", {"--h-max", "3kg"}, "--h-max: 'kg' is not a known unit"},
      {"sweep", {"galerkin", "t=1mm:3kg:1mm"}, "t: 'kg' is not a known unit"},
      // A range says what is wrong with it, also beyond the range of numbers.
      {"sweep", {"galerkin", "L=0:1e308:1e-308"}, "L: range '0:1e308:1e-308' gives more than 100000000 points"},
      {"sweep", {"galerkin", "L=1e308:-1e308:1"}, "L: range '1e308:-1e308:1' has a STEP that leads away from TO"},
  };
  for (const Refused& c : cases) {
    const WingdivRun run = run_wingdiv(c.command, c.args);
    EXPECT_EQ(run.exit_code, 1) << c.args.back();
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind(c.message, 0), 0u) << run.err;
  }
}

TEST(WingdivCommandLine, CommandLinesItCannotReadExitTwoWithTheUsage) {
  struct Refused {
    std::string command;
    std::vector<std::string> args;
    std::string reason;
  };
  const Refused cases[] = {
      {"section", {"torsion_box", "span=10"}, "wingdiv section: unknown key 'span'\n"},
      {"section", {"torsion_box", "b=1", "b=2"}, "wingdiv section: b is given twice\n"},
      {"galerkin", {"G=1e10", "G_GPa=10"}, "wingdiv galerkin: G and G_GPa set the same input\n"},
      {"section", {"torsion_box", "--json", "--csv"}, "wingdiv section: --json and --csv exclude each other\n"},
      {"section", {"torsion_box", "--case"}, "wingdiv section: --case needs a file name\n"},
      {"galerkin", {"--exact", "--exact"}, "wingdiv galerkin: --exact is given twice\n"},
      {"compare", {"--save-case", "x.json"}, "wingdiv compare: unknown option '--save-case'\n"},
      {"classes", {"b=1"}, "wingdiv classes: unexpected argument 'b=1'\n"},
      {"sweep",
       {"section", "torsion_box", "b=10"},
       "wingdiv sweep section: no KEY=FROM:TO:STEP or KEY=V1,V2,... to sweep\n"},
      {"sweep", {}, "wingdiv sweep: name section or galerkin\n"},
      // Keys a command does not use are unknown there, not silently ignored.
      {"envelope", {"rho=1.0"}, "wingdiv envelope: unknown key 'rho'\n"},
      {"envelope", {"alpha_deg=5"}, "wingdiv envelope: unknown key 'alpha_deg'\n"},
      {"sweep", {"galerkin", "M=1:2:1", "Cmac=0.1"}, "wingdiv sweep galerkin: unknown key 'Cmac'\n"},
      {"compare", {"Cmac=0.1"}, "wingdiv compare: unknown key 'Cmac'\n"},
      // 1mm:3mm:1 would step by a metre.
      {"sweep",
       {"galerkin", "t=1mm:3mm:1"},
       "wingdiv sweep galerkin: t: range '1mm:3mm:1' has a unit on FROM or TO but none on STEP"},
      {"flutter", {}, "wingdiv: unknown command 'flutter'\n"},
  };
  for (const Refused& c : cases) {
    const WingdivRun run = run_wingdiv(c.command, c.args);
    EXPECT_EQ(run.exit_code, 2) << c.reason;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind(c.reason, 0), 0u) << run.err;
    EXPECT_TRUE(has(run.err, "usage: wingdiv")) << run.err;
  }
}

TEST(WingdivCommandLine, AnUnusualValueComputesWithAWarningThatQuietSilences) {
  const WingdivRun warned = run_wingdiv("section", {"torsion_box", "G=27.69", "--json"});
  ASSERT_EQ(warned.exit_code, 0);
  EXPECT_EQ(warned.err, "wingdiv: warning: G = 27.69 Pa is outside the usual range 1e9 … 1e12 Pa\n");
  EXPECT_LT(nlohmann::json::parse(warned.out).at("V_div").get<double>(), 0.01);

  const WingdivRun quiet = run_wingdiv("section", {"torsion_box", "G=27.69", "--json", "--quiet"});
  EXPECT_EQ(quiet.exit_code, 0);
  EXPECT_EQ(quiet.err, "");
  EXPECT_EQ(quiet.out, warned.out);

  // Every command takes --quiet, classes too, which has nothing to warn about.
  const WingdivRun classes = run_wingdiv("classes", {"--quiet"});
  EXPECT_EQ(classes.exit_code, 0);
  EXPECT_EQ(classes.out, run_wingdiv("classes", {}).out);

  const WingdivRun galerkin = run_wingdiv("galerkin", {"G_GPa=27.69e9", "t=6cm", "rho=1.3g/cm3"});
  EXPECT_EQ(galerkin.exit_code, 0);
  EXPECT_EQ(galerkin.err,  // in the order of the window's fields
            "wingdiv: warning: t = 0.06 m is outside the usual range 1e-4 … 0.05 m\n"
            "wingdiv: warning: G_GPa = 2.769e10 GPa is outside the usual range 1 … 1000 GPa\n"
            "wingdiv: warning: rho = 1300 kg/m3 is outside the usual range 0.01 … 2 kg/m3\n");
}

TEST(WingdivCommandLine, ClassesListEveryClassWithItsGammaAndRange) {
  const WingdivRun text = run_wingdiv("classes", {});
  ASSERT_EQ(text.exit_code, 0);
  EXPECT_TRUE(has(text.out, "GA avion (Cessna 172)                0.75  0.7-0.85    L_t ~ 0.75 * b/2\n")) << text.out;
  const WingdivRun json = run_wingdiv("classes", {"--json"});
  ASSERT_EQ(json.exit_code, 0);
  const auto j = nlohmann::json::parse(json.out);
  EXPECT_EQ(j.at("schema"), 2);
  ASSERT_EQ(j.at("classes").size(), 8u);
  EXPECT_EQ(j.at("classes")[7].at("name"), "Lovački avion");
  EXPECT_EQ(j.at("classes")[7].at("gamma").get<double>(), 0.6);
  EXPECT_EQ(j.at("classes")[7].at("gamma_range"), "0.5-0.7");
}

}  // namespace
