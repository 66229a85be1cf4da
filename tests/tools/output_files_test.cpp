// The files a command writes besides its output (--save-case and the report
// options) are written only after the run succeeded, all together: any
// failure, of the inputs, of the calculation, of the command line or of
// another file of the same run, leaves every earlier file byte for byte.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/tools/wingdiv_run.h"

namespace {

namespace fs = std::filesystem;
using wingdiv_test::run_wingdiv;

constexpr const char* earlier = "{\"the earlier file\": true}\n";

struct FileRun {
  const char* what;
  std::vector<std::string> line;  // command words; FILE:name stands for a file of the run's folder
  int exit_code;
};

// Every output option of every command that has one, each refused once by
// its inputs or calculation, and the all-or-none writing of two files.
const FileRun runs[] = {
    {"galerkin, refused span", {"galerkin", "L=-5", "--save-case", "FILE:case.json"}, 1},
    {"galerkin, refused twist speed", {"galerkin", "--twist", "-1", "--save-case", "FILE:case.json"}, 1},
    {"galerkin, unknown key", {"galerkin", "span=5", "--save-case", "FILE:case.json"}, 2},
    {"galerkin, twist unit", {"galerkin", "--twist", "100kg", "--save-case", "FILE:case.json"}, 1},
    {"section, refused span", {"section", "torsion_box", "b=-5", "--save-case", "FILE:case.json"}, 1},
    {"section, zero lift", {"section", "naca_box", "cz=0", "--save-case", "FILE:case.json"}, 1},
    {"txt, refused e*l", {"section", "torsion_box", "e_rel=0", "--txt", "FILE:report.txt"}, 1},
    {"pdf, refused taper", {"section", "solid_rect", "ln=0.9", "--pdf", "FILE:report.pdf"}, 1},
    {"detailed pdf, refused spars", {"section", "torsion_box", "x_front=0.7", "--detailed-pdf", "FILE:report.pdf"}, 1},
    {"case and a report that cannot be written",
     {"section", "torsion_box", "--save-case", "FILE:case.json", "--txt", "FILE:missing/report.txt"},
     1},
    {"report and a case that cannot be written",
     {"section", "torsion_box", "--pdf", "FILE:report.pdf", "--save-case", "FILE:missing/case.json"},
     1},
};

class WingdivOutputFiles : public testing::Test {
 protected:
  void SetUp() override {
    std::string name = (fs::temp_directory_path() / "wingdiv_files_XXXXXX").string();
    folder_ = mkdtemp(name.data());
  }
  void TearDown() override { fs::remove_all(folder_); }

  // The words with their files in the folder, each existing file holding `earlier`.
  std::vector<std::string> placed(const std::vector<std::string>& line) {
    std::vector<std::string> words;
    for (const std::string& word : line) {
      if (word.rfind("FILE:", 0) != 0) {
        words.push_back(word);
        continue;
      }
      const fs::path path = folder_ / word.substr(5);
      if (fs::exists(path.parent_path())) {
        std::ofstream(path) << earlier;
        names_.push_back(path);
      }
      words.push_back(path.string());
    }
    return words;
  }

  std::string read(const fs::path& path) const {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  fs::path folder_;
  std::vector<fs::path> names_;
};

TEST_F(WingdivOutputFiles, AFailedRunLeavesEveryEarlierFileAsItWas) {
  for (const FileRun& run : runs) {
    fs::remove_all(folder_);
    fs::create_directory(folder_);
    names_.clear();
    const std::vector<std::string> words = placed(run.line);
    const auto result = run_wingdiv(words.front(), std::vector<std::string>(words.begin() + 1, words.end()));
    EXPECT_EQ(result.exit_code, run.exit_code) << run.what << "\n" << result.err;
    EXPECT_EQ(result.out, "") << run.what;
    for (const fs::path& path : names_) EXPECT_EQ(read(path), earlier) << run.what << ": " << path;
    // Nothing beside the earlier files: no half-written or temporary file.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()),
              static_cast<std::ptrdiff_t>(names_.size()))
        << run.what;
  }
}

TEST_F(WingdivOutputFiles, ASucceededRunReplacesEveryFileItNames) {
  const std::vector<std::string> words =
      placed({"section", "torsion_box", "--save-case", "FILE:case.json", "--txt", "FILE:report.txt", "--pdf",
              "FILE:report.pdf", "--detailed-pdf", "FILE:detailed.pdf"});
  const auto result = run_wingdiv(words.front(), std::vector<std::string>(words.begin() + 1, words.end()));
  ASSERT_EQ(result.exit_code, 0) << result.err;
  ASSERT_EQ(names_.size(), 4u);
  for (const fs::path& path : names_) EXPECT_NE(read(path), earlier) << path;
  EXPECT_EQ(read(folder_ / "report.pdf").substr(0, 5), "%PDF-");
  EXPECT_NE(read(folder_ / "case.json").find("\"format\": \"wingdiv-case\""), std::string::npos);
}

}  // namespace
