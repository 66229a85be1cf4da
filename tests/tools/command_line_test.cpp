// The calculator's one command line: help on every level, the same key in the
// same unit everywhere, units on values, errors that name the key.
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/text_search.h"
#include "tests/tools/wingdiv_run.h"

namespace {

using wingdiv_test::run_wingdiv;
using wingdiv_test::WingdivRun;

using test_support::contains;
using test_support::starts_with;

// Each entry runs one help line, expects exit 0 and an empty standard error, and looks for
// substrings in the output; the column padding of the key, unit and default rows is part of the
// expected text, so a change in column widths breaks these checks.
TEST(WingdivCommandLine, EverySubcommandAnswersHelpWithItsKeysUnitsAndDefaults) {
  struct Help {
    std::vector<std::string> line;  // the first word is the command
    std::vector<std::string> lines_shown;
    // Defaults to empty, so entries that only list lines that must appear can leave it out.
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
    // The first word is the command and the rest are its arguments; for {"--help"} the arguments
    // are empty and "--help" is passed as the command word.
    const std::vector<std::string> args(help.line.begin() + 1, help.line.end());
    const WingdivRun run = run_wingdiv(help.line.front(), args);
    EXPECT_EQ(run.exit_code, 0) << help.line.front();
    EXPECT_EQ(run.err, "");
    for (const std::string& line : help.lines_shown) EXPECT_TRUE(contains(run.out, line)) << line << "\n" << run.out;
    for (const std::string& line : help.not_shown) EXPECT_FALSE(contains(run.out, line)) << line << "\n" << run.out;
  }
}

// A value with a unit must give the same standard output, byte for byte, as its number in the
// field unit. For example, 1mm must equal 0.001, 1000cm must equal 10, 2.7g/cm3 must equal 2700,
// and 360km/h must equal a --twist of 100, which therefore is in m/s. Any conversion that rounds
// to a different double shows up as a difference here.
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
    // Only the run with a unit has its exit code checked; a failing plain run shows up as a
    // difference in output.
    EXPECT_EQ(unit.out, plain.out) << c.with_unit.back();
  }
}

// A command line the calculator refuses: exit 1 for a value or an input it
// cannot take, exit 2 with the usage for a line it cannot read; never
// a signal, nothing on standard output, and standard error starts with the reason.
struct Refusal {
  std::string command;
  std::vector<std::string> args;
  // 1 for a value or input that cannot be taken, 2 for a line that cannot be read.
  int exit_code;
  // Only a prefix is compared; entries ending in "\n" pin the whole message, while the others
  // leave room for text after it.
  std::string err_start;
};

// GoogleTest finds this overload by argument-dependent lookup and prints a failing parameter as
// the command line, for example "galerkin L=0".
void PrintTo(const Refusal& r, std::ostream* os) {
  *os << r.command;
  for (const std::string& arg : r.args) *os << ' ' << arg;
}

// Parameterized by Refusal; each INSTANTIATE_TEST_SUITE_P below adds one named group of command
// lines.
class WingdivRefuses : public testing::TestWithParam<Refusal> {};

TEST_P(WingdivRefuses, WithItsExitCodeItsReasonAndNothingOnStandardOutput) {
  const Refusal& refusal = GetParam();
  const WingdivRun run = run_wingdiv(refusal.command, refusal.args);
  // 0 means the process ended through exit rather than being killed by a signal, for example on
  // input it cannot handle.
  EXPECT_EQ(run.signal, 0);
  EXPECT_EQ(run.exit_code, refusal.exit_code);
  EXPECT_EQ(run.out, "");
  EXPECT_TRUE(starts_with(run.err, refusal.err_start)) << run.err;
  // A line it cannot read must also bring the usage, which appears after the reason on standard
  // error.
  if (refusal.exit_code == 2) {
    EXPECT_TRUE(contains(run.err, "usage: wingdiv")) << run.err;
  }
}

// Key=value lines that parse but whose value cannot be taken: exit 1 and a message that starts
// with the key or option. inf and nan are read but refused as not finite, "0,7" with a decimal
// comma is not a number, and a unit of the wrong kind names the units the field accepts.
INSTANTIATE_TEST_SUITE_P(
    ValuesItCannotTakeNameTheKey, WingdivRefuses,
    testing::Values(
        Refusal{"section", {"torsion_box", "b=abc"}, 1, "b: 'abc' is not a number"},
        Refusal{"section", {"torsion_box", "t1=1kg/m3"}, 1, "t1: 'kg/m3' is not a unit of a length (m, cm, mm)"},
        Refusal{"section",
                {"torsion_box", "G=27.69GPascal"},
                1,
                "G: 'GPascal' is not a known unit; a modulus or pressure takes Pa, kPa, MPa, GPa, N/m2"},
        Refusal{
            "section", {"torsion_box", "eta=0.7m"}, 1, "eta: 'm' given, but eta is a plain number and takes no unit"},
        Refusal{"galerkin", {"G=abc"}, 1, "G: 'abc' is not a number"},
        Refusal{"galerkin", {"rho=inf"}, 1, "rho: 'inf' is not a finite number"},
        Refusal{"galerkin", {"L=inf"}, 1, "L: 'inf' is not a finite number\n"},
        Refusal{"galerkin", {"Cr=nan"}, 1, "Cr: 'nan' is not a finite number\n"},
        Refusal{"galerkin", {"t=abc"}, 1, "t: 'abc' is not a number\n"},
        Refusal{"galerkin", {"--twist", "fast"}, 1, "--twist: 'fast' is not a speed\n"},
        Refusal{"compare", {"aircraft_class=Balon"}, 1, "aircraft_class: unknown class 'Balon'; the classes are \"UAV"},
        Refusal{"compare", {"--class=Balon"}, 1, "aircraft_class: unknown class 'Balon'; the classes are \"UAV"},
        Refusal{"compare", {"eta=0,7"}, 1, "eta: '0,7' is not a number\n"},
        // A unit is refused alike in a key and in an option.
        Refusal{"galerkin", {"--twist", "100kg"}, 1, "--twist: 'kg' is not a known unit; a speed takes m/s, km/h"},
        Refusal{"envelope", {"--h-max", "3kg"}, 1, "--h-max: 'kg' is not a known unit"},
        Refusal{"sweep", {"galerkin", "t=1mm:3kg:1mm"}, 1, "t: 'kg' is not a known unit"},
        // A range says what is wrong with it, also beyond the range of numbers.
        Refusal{
            "sweep", {"galerkin", "L=0:1e308:1e-308"}, 1, "L: range '0:1e308:1e-308' gives more than 100000000 points"},
        Refusal{"sweep",
                {"galerkin", "L=1e308:-1e308:1"},
                1,
                "L: range '1e308:-1e308:1' has a STEP that leads away from TO"}));

// The section command: the models' messages in Serbian, a text the reader
// cannot take, text that is not UTF-8 (refused, not decoded past its end), and
// the lines it cannot read.
INSTANTIATE_TEST_SUITE_P(
    TheSectionCommandRefuses, WingdivRefuses,
    testing::Values(
        Refusal{"section",
                {"solid_rect", "ln=0.9"},
                1,
                "Za trenutni integral pretpostavljeno je sužavanje krila: l_n ≤ l_s.\n"},
        Refusal{"section", {"torsion_box", "--json", "ls=0,8"}, 1, "ls: '0,8' is not a number\n"},
        Refusal{"section",
                {"full_naca", "--class", "Balon"},
                1,
                "aircraft_class: unknown class 'Balon'; the classes are \"UAV (mali/srednji)\", \"Jedrilica\", "
                "\"STOL / visokokrilni avion\", \"GA avion (Cessna 172)\", \"Regionalni turboprop\", "
                "\"Transportni avion\", \"Poslovni mlaznjak\", \"Lovački avion\"\n"},
        Refusal{"section",
                {"naca_box", "cz=0"},
                1,
                "Deljenje nulom u relaciji divergencije: imenilac rho * dC_z/dalpha * S * e * l jednak je nuli "
                "(proveri C_z).\n"},
        // Only the offered families; a family typed otherwise is not silently taken as "NACA 5".
        Refusal{"section",
                {"full_naca", "naca_family=NACA4"},
                1,
                "Nepoznata porodica profila. Dozvoljene porodice: \"NACA 4\", \"NACA 5\".\n"},
        Refusal{"section",
                {"naca_box", "--json", "naca_family=NACA 4\nV_div = 1.0"},
                1,
                "Nepoznata porodica profila. Dozvoljene porodice: \"NACA 4\", \"NACA 5\".\n"},
        Refusal{"section",
                {"full_naca", "naca_family=\xff", "--json"},
                1,
                "wingdiv: argument 3 is not valid UTF-8 text.\n"},
        Refusal{
            "section", {"torsion_box", "--class", "GA \xc3\x28"}, 1, "wingdiv: argument 4 is not valid UTF-8 text.\n"},
        Refusal{"section", {"\xed\xa0\x80"}, 1, "wingdiv: argument 2 is not valid UTF-8 text.\n"},
        Refusal{"section", {}, 2, "wingdiv section: MODEL is required\n"},
        Refusal{"section", {"wing_box"}, 2, "wingdiv section: unknown model 'wing_box'"},
        Refusal{"section", {"torsion_box", "b"}, 2, "wingdiv section: malformed argument 'b'\n"},
        Refusal{"section", {"torsion_box", "=10"}, 2, "wingdiv section: malformed argument '=10'\n"},
        Refusal{"section", {"solid_rect", "S=12"}, 2, "wingdiv section: unknown key 'S'\n"},
        Refusal{"section", {"solid_rect", "t1=0.001"}, 2, "wingdiv section: unknown key 't1'\n"},
        Refusal{"section", {"full_naca", "--class"}, 2, "wingdiv section: --class needs a class name\n"},
        Refusal{"section", {"naca_box", "--verbose"}, 2, "wingdiv section: unknown option '--verbose'\n"}));

// Values that parse but break a model's rules give exit 1 with the model's own message. rho=1e-320
// is a subnormal double whose nearest value prints as 9.99989e-321, and the message names that
// stored density. For compare the Galerkin rules are checked first, so M=7 is reported even though
// eta=0 also breaks a torsion-box rule.
INSTANTIATE_TEST_SUITE_P(
    InputsTheModelsRefuse, WingdivRefuses,
    testing::Values(
        Refusal{"galerkin", {"M=3.5"}, 1, "Parametar Galerkin functions M [1-6] mora biti ceo broj od 1 do 6.\n"},
        Refusal{
            "galerkin", {"M=7", "--json"}, 1, "Parametar Galerkin functions M [1-6] mora biti ceo broj od 1 do 6.\n"},
        Refusal{"galerkin", {"L=0"}, 1, "Parametar Semi-span L [m] mora biti pozitivan.\n"},
        Refusal{"galerkin", {"x_front=0.65"}, 1, "Mora vaziti 0 <= Front spar x1/c [-] < Rear spar x2/c [-] <= 1.\n"},
        Refusal{"galerkin", {"h_rel=1"}, 1, "Parametar Box height h/c [-] mora biti izmedju 0 i 1.\n"},
        Refusal{"galerkin", {"e=1.5"}, 1, "Relativni ekscentricitet e mora biti izmedju -1 i 1.\n"},
        Refusal{"galerkin", {"--twist", "-1"}, 1, "Brzina V mora biti konacna i nenegativna.\n"},
        Refusal{"galerkin", {"--twist", "inf", "--json"}, 1, "Brzina V mora biti konacna i nenegativna.\n"},
        // A real divergence pressure whose speed leaves the number range names the density.
        Refusal{"galerkin", {"rho=1e-320"}, 1, "Brzina divergencije V_D nije konacan broj za rho = 9.99989e-321"},
        Refusal{"galerkin", {"rho=1e-320", "--json"}, 1, "Brzina divergencije V_D nije konacan broj"},
        // Overflow in the twist is said as such, not as a singular matrix.
        Refusal{"galerkin", {"Cmac=1e308", "--twist", "100"}, 1, "Vrednosti uvijanja izlaze iz opsega brojeva"},
        // The Galerkin rules first, then those of the torsion box.
        Refusal{"compare", {"M=7", "eta=0"}, 1, "Parametar Galerkin functions M [1-6] mora biti ceo broj od 1 do 6.\n"},
        Refusal{"compare", {"e=1.5"}, 1, "Relativni ekscentricitet e mora biti izmedju -1 i 1.\n"},
        Refusal{"compare", {"eta=0", "--json"}, 1, "eta mora biti veće od nule.\n"},
        Refusal{"compare", {"alpha_deg=0"}, 1, "Napadni ugao alpha mora biti veći od nule.\n"},
        Refusal{"compare", {"e=0"}, 1, "Proizvod e * l mora biti pozitivan."}));

// Lines that cannot be read give exit 2 and the usage. These include a key given twice, G together
// with its alias G_GPa, --json together with --csv, an option without its value, and an option the
// command does not offer (compare has no --exact or --save-case). They also include a sweep with
// nothing to sweep, an unknown command, and keys that the command does not use.
INSTANTIATE_TEST_SUITE_P(
    CommandLinesItCannotReadGiveTheUsage, WingdivRefuses,
    testing::Values(
        Refusal{"section", {"torsion_box", "span=10"}, 2, "wingdiv section: unknown key 'span'\n"},
        Refusal{"section", {"torsion_box", "b=1", "b=2"}, 2, "wingdiv section: b is given twice\n"},
        Refusal{"galerkin", {"G=1e10", "G_GPa=10"}, 2, "wingdiv galerkin: G and G_GPa set the same input\n"},
        Refusal{
            "section", {"torsion_box", "--json", "--csv"}, 2, "wingdiv section: --json and --csv exclude each other\n"},
        Refusal{"section", {"torsion_box", "--case"}, 2, "wingdiv section: --case needs a file name\n"},
        Refusal{"galerkin", {"--exact", "--exact"}, 2, "wingdiv galerkin: --exact is given twice\n"},
        Refusal{"galerkin", {"span=5"}, 2, "wingdiv galerkin: unknown key 'span'"},
        Refusal{"galerkin", {"V_max=100"}, 2, "wingdiv galerkin: unknown key 'V_max'"},
        Refusal{"galerkin", {"L"}, 2, "wingdiv galerkin: malformed argument 'L'"},
        Refusal{"galerkin", {"=5"}, 2, "wingdiv galerkin: malformed argument '=5'"},
        Refusal{"galerkin", {"--twist"}, 2, "wingdiv galerkin: --twist needs a speed"},
        Refusal{"galerkin", {"--verbose"}, 2, "wingdiv galerkin: unknown option '--verbose'"},
        Refusal{"compare", {"span=5"}, 2, "wingdiv compare: unknown key 'span'"},
        Refusal{"compare", {"t1=0.001"}, 2, "wingdiv compare: unknown key 't1'"},
        Refusal{"compare", {"eta"}, 2, "wingdiv compare: malformed argument 'eta'"},
        Refusal{"compare", {"--class"}, 2, "wingdiv compare: --class needs a class name"},
        Refusal{"compare", {"--exact"}, 2, "wingdiv compare: unknown option '--exact'"},
        Refusal{"compare", {"--save-case", "x.json"}, 2, "wingdiv compare: unknown option '--save-case'\n"},
        Refusal{"classes", {"b=1"}, 2, "wingdiv classes: unexpected argument 'b=1'\n"},
        Refusal{"sweep",
                {"section", "torsion_box", "b=10"},
                2,
                "wingdiv sweep section: no KEY=FROM:TO:STEP or KEY=V1,V2,... to sweep\n"},
        Refusal{"sweep", {}, 2, "wingdiv sweep: name section or galerkin\n"},
        // Keys a command does not use are unknown there, not silently ignored.
        Refusal{"envelope", {"rho=1.0"}, 2, "wingdiv envelope: unknown key 'rho'\n"},
        Refusal{"envelope", {"alpha_deg=5"}, 2, "wingdiv envelope: unknown key 'alpha_deg'\n"},
        Refusal{"sweep", {"galerkin", "M=1:2:1", "Cmac=0.1"}, 2, "wingdiv sweep galerkin: unknown key 'Cmac'\n"},
        Refusal{"compare", {"Cmac=0.1"}, 2, "wingdiv compare: unknown key 'Cmac'\n"},
        // 1mm:3mm:1 would step by a metre.
        Refusal{"sweep",
                {"galerkin", "t=1mm:3mm:1"},
                2,
                "wingdiv sweep galerkin: t: range '1mm:3mm:1' has a unit on FROM or TO but none on STEP"},
        Refusal{"flutter", {}, 2, "wingdiv: unknown command 'flutter'\n"}));

// Output that cannot be written (a full device, a closed stream) is an error
// that says so, never a silent success.
TEST(WingdivCommandLine, AFailedWriteOfTheOutputIsAnErrorNotASuccess) {
  using wingdiv_test::Output;
  // Output selects how run_wingdiv gives the child its standard output: a device that is full or a
  // stream that is already closed.
  struct Write {
    std::string command;
    std::vector<std::string> args;
    Output output;
  };
  // --help and --version are included, because a run that does nothing but print must also report
  // a failed write.
  const Write writes[] = {
      {"section", {"torsion_box", "--json"}, Output::DeviceFull},
      {"section", {"torsion_box", "--json"}, Output::Closed},
      {"galerkin", {"--json"}, Output::DeviceFull},
      {"compare", {}, Output::DeviceFull},
      {"--help", {}, Output::DeviceFull},
      {"--version", {}, Output::DeviceFull},
  };
  // Each case must exit 1 and say "could not be written" on standard error instead of ending as a
  // success.
  for (const Write& write : writes) {
    const WingdivRun run = run_wingdiv(write.command, write.args, write.output);
    EXPECT_EQ(run.exit_code, 1) << write.command;
    EXPECT_TRUE(contains(run.err, "could not be written")) << write.command << ": " << run.err;
  }
}

// G=27.69 is read in Pa, far below 1e9, so a warning is printed but the run still computes, and
// the tiny modulus gives a V_div under 0.01. --quiet removes only the warning; standard output
// stays identical.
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

  // The warnings show each value converted to its field unit (6cm as 0.06 m, 1.3g/cm3 as 1300
  // kg/m3) and follow the order of the window's fields, not the typed order, which is why t comes
  // before G_GPa.
  const WingdivRun galerkin = run_wingdiv("galerkin", {"G_GPa=27.69e9", "t=6cm", "rho=1.3g/cm3"});
  EXPECT_EQ(galerkin.exit_code, 0);
  EXPECT_EQ(galerkin.err,  // in the order of the window's fields
            "wingdiv: warning: t = 0.06 m is outside the usual range 1e-4 … 0.05 m\n"
            "wingdiv: warning: G_GPa = 2.769e10 GPa is outside the usual range 1 … 1000 GPa\n"
            "wingdiv: warning: rho = 1300 kg/m3 is outside the usual range 0.01 … 2 kg/m3\n");
}

// The text listing prints each class in fixed columns: name, gamma, gamma range and the L_t rule.
// The JSON has schema 2 and eight classes, and the last one at index 7 has gamma 0.6 and range
// "0.5-0.7".
TEST(WingdivCommandLine, ClassesListEveryClassWithItsGammaAndRange) {
  const WingdivRun text = run_wingdiv("classes", {});
  ASSERT_EQ(text.exit_code, 0);
  EXPECT_TRUE(contains(text.out, "GA avion (Cessna 172)                0.75  0.7-0.85    L_t ~ 0.75 * b/2\n"))
      << text.out;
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
