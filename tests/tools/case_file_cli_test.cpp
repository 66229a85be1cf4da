// Case files on the command line: what --save-case writes, --case reads back
// to the same results; keys typed on the line override the case; a file that
// is no case of this model is refused with its name.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/tools/wingdiv_run.h"

namespace {

namespace fs = std::filesystem;
using wingdiv_test::run_wingdiv;
using wingdiv_test::WingdivRun;

// Fixture giving each test its own folder under the system temp directory, made in SetUp and
// removed with all its contents in TearDown, so case files written by one test are gone before the
// next starts.
class WingdivCaseFiles : public testing::Test {
 protected:
  void SetUp() override {
    // The process id in the name keeps two test processes running at once from sharing a folder;
    // create_directories also accepts a folder that already exists.
    folder_ = fs::temp_directory_path() / ("wingdiv_cases_" + std::to_string(getpid()));
    fs::create_directories(folder_);
  }
  // remove_all also takes away the directory that the unwritable-case test creates in place of a
  // file.
  void TearDown() override { fs::remove_all(folder_); }

  // Returns the full path of a name inside the folder; file("") gives the folder itself, which the
  // last test lists.
  std::string file(const std::string& name) const { return (folder_ / name).string(); }

  // The temporary stream is flushed and closed at the end of this statement, so the whole text is
  // on disk before wingdiv is started to read it.
  void write(const std::string& name, const std::string& text) const { std::ofstream(file(name)) << text; }

  // Returns the whole file as one string, for parsing a case that wingdiv has saved.
  std::string read(const std::string& name) const {
    std::ifstream in(file(name));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

 private:
  fs::path folder_;
};

// For every model, a run with --save-case and a run that reads back only that case must print
// byte-identical JSON, so unit-suffixed values (2mm, 27GPa, 2.7g/cm3) and the class must be saved
// in a form that computes to the same numbers.
TEST_F(WingdivCaseFiles, ASavedCaseRunsToTheSameResultsForEveryModel) {
  struct Saved {
    std::string command;
    std::vector<std::string> args;
  };
  const Saved cases[] = {
      {"section", {"torsion_box", "t1=2mm", "G=27GPa", "--class", "Jedrilica"}},
      {"section", {"solid_rect", "kh=0.15", "rho_m=2.7g/cm3"}},
      {"section", {"full_naca", "naca_family=NACA 5", "naca_code=23012"}},
      {"section", {"naca_box", "naca_code=0015", "t2=0.8mm"}},
      {"galerkin", {"G=25GPa", "M=6", "L=4.5"}},
  };
  for (const Saved& c : cases) {
    std::vector<std::string> saving = c.args;
    // --json goes on both runs, so the two outputs have the same format and can be compared as
    // text.
    saving.insert(saving.end(), {"--json", "--save-case", file("case.json")});
    const WingdivRun first = run_wingdiv(c.command, saving);
    ASSERT_EQ(first.exit_code, 0) << first.err;

    std::vector<std::string> reading = {"--json", "--case", file("case.json")};
    if (c.command == "section") reading.insert(reading.begin(), c.args.front());
    const WingdivRun again = run_wingdiv(c.command, reading);
    ASSERT_EQ(again.exit_code, 0) << again.err;
    EXPECT_EQ(again.out, first.out) << c.args.front();
  }
}

// The case holds every input as a string in the field's own unit, defaults included: G=25GPa is
// stored under G_GPa as "25.0", t1=1.5mm as "0.0015" metres, and untyped fields such as L and the
// NACA family and code keep their default text.
TEST_F(WingdivCaseFiles, TheCaseHoldsEveryFieldAsTextInTheFieldUnit) {
  ASSERT_EQ(run_wingdiv("galerkin", {"G=25GPa", "--save-case", file("g.json")}).exit_code, 0);
  const auto saved = nlohmann::ordered_json::parse(read("g.json"));
  EXPECT_EQ(saved.at("format"), "wingdiv-case");
  EXPECT_EQ(saved.at("version"), 1);
  EXPECT_EQ(saved.at("program"), "quellis");
  EXPECT_EQ(saved.at("model"), "galerkin");
  const auto& inputs = saved.at("inputs");
  EXPECT_EQ(inputs.size(), 16u);  // the window's fields, the display settings included
  EXPECT_EQ(inputs.at("G_GPa"), "25.0");
  EXPECT_EQ(inputs.at("L"), "5.0");
  EXPECT_EQ(inputs.at("graphs"), "6");

  ASSERT_EQ(run_wingdiv("section", {"naca_box", "t1=1.5mm", "--save-case", file("s.json")}).exit_code, 0);
  const auto section = nlohmann::ordered_json::parse(read("s.json"));
  EXPECT_EQ(section.at("program"), "orvanta");
  EXPECT_EQ(section.at("inputs").at("t1"), "0.0015");
  EXPECT_EQ(section.at("inputs").at("naca_family"), "NACA 4");
  EXPECT_EQ(section.at("inputs").at("naca_code"), "2412");
  EXPECT_FALSE(section.at("inputs").contains("S"));  // computed from b, ls and ln
}

// "-" reads the case from standard input, here box_case. t1=3mm is typed after --case and still
// wins over the case's 0.002. b "1200cm" converts to 12 m. The case's S of 99 is ignored without
// any message on standard error, and the S in the output is the computed 7.8.
TEST_F(WingdivCaseFiles, KeysOnTheLineOverrideTheCaseReadFromStandardInput) {
  const std::string box_case =
      R"({"format": "wingdiv-case", "version": 1, "program": "orvanta", "model": "torsion_box",
          "inputs": {"b": "1200cm", "t1": "0.002", "S": "99"}})";
  const WingdivRun run = run_wingdiv("section", {"torsion_box", "--case", "-", "t1=3mm", "--json"},
                                     wingdiv_test::Output::Captured, box_case);
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const auto j = nlohmann::json::parse(run.out);
  EXPECT_EQ(j.at("inputs").at("b").get<double>(), 12.0);
  EXPECT_EQ(j.at("inputs").at("t1").get<double>(), 0.003);
  EXPECT_NEAR(j.at("inputs").at("S").get<double>(), 7.8, 1e-12);  // S follows b, ls and ln, never the case
}

// A Galerkin case holds every field of Quellis' window; a command skips those
// it has no key for without a word and computes as the same keys typed would.
TEST_F(WingdivCaseFiles, FieldsACommandDoesNotReadAreSkippedSilently) {
  // Saves a Galerkin case with three non-default values, which the three other commands then read.
  ASSERT_EQ(
      run_wingdiv("galerkin", {"rho=1.1", "alpha_deg=5", "Cmac=0.05", "--save-case", file("wing.json")}).exit_code, 0);
  struct Read {
    std::string command;
    std::vector<std::string> args;
    std::vector<std::string> typed;  // the case's keys that the command reads
  };
  // envelope reads none of the three values and sweep galerkin only rho. compare reads rho and
  // alpha_deg. Cmac is read by none, and all three commands refuse Cmac when it is typed.
  const Read reads[] = {{"envelope", {"--h-max", "2000"}, {}},
                        {"sweep", {"galerkin", "M=1:2:1"}, {"rho=1.1"}},
                        {"compare", {}, {"rho=1.1", "alpha_deg=5"}}};
  for (const Read& r : reads) {
    std::vector<std::string> with_case = r.args;
    with_case.insert(with_case.end(), {"--case", file("wing.json"), "--json"});
    std::vector<std::string> typed = r.args;
    typed.insert(typed.end(), r.typed.begin(), r.typed.end());
    typed.push_back("--json");
    // The command must accept the case with no warning and print exactly what it prints when only
    // the keys it reads are typed.
    const WingdivRun run = run_wingdiv(r.command, with_case);
    ASSERT_EQ(run.exit_code, 0) << r.command << run.err;
    EXPECT_EQ(run.err, "") << r.command;
    EXPECT_EQ(run.out, run_wingdiv(r.command, typed).out) << r.command;
  }
}

// Each bad case gives exit 1, nothing on standard output, and standard error equal to "case file
// '" plus the path plus the expected reason; missing.json is never written, so its reason is the
// system's read error.
TEST_F(WingdivCaseFiles, WhatIsNoCaseOfThisModelIsRefusedNamingTheFile) {
  write("other_model.json",
        R"({"format": "wingdiv-case", "version": 1, "program": "orvanta", "model": "solid_rect", "inputs": {}})");
  write("newer.json",
        R"({"format": "wingdiv-case", "version": 2, "program": "orvanta", "model": "torsion_box", "inputs": {}})");
  write("broken.json", R"({"format": "wingdiv-case", "version": 1,)");
  write("unknown_key.json",
        R"({"format": "wingdiv-case", "version": 1, "program": "orvanta", "model": "torsion_box",
            "inputs": {"note": "glider"}})");
  write("bad_value.json",
        R"({"format": "wingdiv-case", "version": 1, "program": "orvanta", "model": "torsion_box",
            "inputs": {"t1": "1 inch"}})");
  const std::pair<std::string, std::string> cases[] = {
      {"other_model.json", "': a case of orvanta (solid_rect), not of orvanta (torsion_box)\n"},
      {"newer.json", "': version 2 is newer than this program reads (1)\n"},
      {"broken.json", "': not valid JSON\n"},
      {"bad_value.json", "': Ulaz 't1': vrednost '1 inch' nije broj u m ili sa jedinicom: m, cm, mm.\n"},
      {"unknown_key.json", "': Ulaz 'note' ne postoji u modelu torsion_box.\n"},
      {"missing.json", "' cannot be read: No such file or directory\n"},
  };
  for (const auto& [name, reason] : cases) {
    const WingdivRun run = run_wingdiv("section", {"torsion_box", "--case", file(name)});
    EXPECT_EQ(run.exit_code, 1) << name;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "case file '" + file(name) + reason);
  }
  // A section case is refused by galerkin as well; only the exit code is checked here.
  const WingdivRun galerkin_case = run_wingdiv("galerkin", {"--case", file("other_model.json")});
  EXPECT_EQ(galerkin_case.exit_code, 1);
}

// A directory standing at the save path makes the write fail.
TEST_F(WingdivCaseFiles, AnUnwritableCaseIsAnErrorAndLeavesNoFile) {
  fs::create_directory(file("folder.json"));
  const WingdivRun run = run_wingdiv("section", {"torsion_box", "--save-case", file("folder.json")});
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.out, "");
  // rfind with position 0 can only match at the start, so this is a starts-with test; the system's
  // reason after ": " is not checked.
  EXPECT_EQ(run.err.rfind("case file could not be written: '" + file("folder.json") + "': ", 0), 0u) << run.err;
  // The folder must still hold exactly one entry, the directory, so a failed save leaves no file
  // behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(file("")), fs::directory_iterator()), 1);
}

}  // namespace
