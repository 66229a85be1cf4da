// The report files of `wingdiv section`: --txt, --pdf and --detailed-pdf,
// written without a display and without any temporary file.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <algorithm>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/tools/wingdiv_run.h"

namespace {

namespace fs = std::filesystem;
using wingdiv_test::run_wingdiv;

std::string read_file(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

fs::path fresh_folder(const char* stem) {
  std::string name = (fs::temp_directory_path() / (std::string(stem) + "_XXXXXX")).string();
  return mkdtemp(name.data());
}

// An environment variable set for a scope, then as it was.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedVariable() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// A folder for the files, an empty temporary folder and a runtime folder of
// the program's own (so Qt does not make one in the temporary folder).
class SectionReports : public ::testing::Test {
 protected:
  void TearDown() override {
    for (const fs::path& folder : {files_, temp_, runtime_}) fs::remove_all(folder);
  }
  std::string file(const std::string& name) const { return (files_ / name).string(); }
  std::vector<std::string> file_names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(files_)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  const fs::path files_ = fresh_folder("section_reports");
  const fs::path temp_ = fresh_folder("section_reports_tmp");
  const fs::path runtime_ = fresh_folder("section_reports_run");
  const ScopedVariable tmpdir_{"TMPDIR", temp_.string()};
  const ScopedVariable runtime_dir_{"XDG_RUNTIME_DIR", runtime_.string()};
};

TEST_F(SectionReports, EveryModelWritesItsTxtAndPdfAndNothingElse) {
  for (const char* model : {"torsion_box", "solid_rect", "full_naca", "naca_box"}) {
    const auto run = run_wingdiv("section", {model, "--txt", file(model + std::string(".txt")),
                                             "--pdf=" + file(model + std::string(".pdf"))});
    EXPECT_EQ(run.exit_code, 0) << model << run.err;
    EXPECT_EQ(run.err, "") << model;
    EXPECT_NE(run.out.find("\nV_div_corr = "), std::string::npos) << model;
    const std::string txt = read_file(file(model + std::string(".txt")));
    EXPECT_TRUE(std::regex_search(
        txt, std::regex("^REPORT TRENUTNOG PRIKAZA\nGenerisano: \\d\\d\\.\\d\\d\\.\\d{4}\\. \\d\\d:\\d\\d:\\d\\d\n={80}\n\n")))
        << model;
    EXPECT_EQ(read_file(file(model + std::string(".pdf"))).substr(0, 5), "%PDF-") << model;
  }
  EXPECT_TRUE(fs::is_empty(temp_));
  EXPECT_EQ(file_names().size(), 8u);
}

TEST_F(SectionReports, TheTxtHoldsTheResultsPage) {
  const auto run = run_wingdiv("section", {"torsion_box", "--txt", file("box.txt")});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  const std::string txt = read_file(file("box.txt"));
  EXPECT_NE(txt.find("\n\nPRORAČUN BRZINE DIVERGENCIJE KRILA\n" + std::string(130, '-') + "\n1) Zadate ulazne veličine\n"),
            std::string::npos);
  EXPECT_NE(txt.find("\nV_D sa korekcijom = 118.342 [m/s]\n"), std::string::npos);
  EXPECT_TRUE(txt.ends_with("\nMASA KRILA = 21.762 [kg]\n"));
}

TEST_F(SectionReports, RefusedInputsAndUnwritableFilesExitOneAndLeaveNoFile) {
  fs::create_directory(files_ / "busy.pdf");
  const auto refused = run_wingdiv("section", {"solid_rect", "b=abc", "--txt", file("a.txt"), "--pdf", file("a.pdf")});
  EXPECT_EQ(refused.exit_code, 1);
  EXPECT_EQ(refused.err, "Proveri da li su sve ulazne vrednosti numeričke.\n");
  const auto unwritable = run_wingdiv("section", {"solid_rect", "--txt", file("b.txt"), "--pdf", file("busy.pdf")});
  EXPECT_EQ(unwritable.exit_code, 1);
  EXPECT_EQ(unwritable.out, "");
  EXPECT_EQ(unwritable.err.rfind("Nije moguće napraviti PDF report: ", 0), 0u) << unwritable.err;
  EXPECT_EQ(file_names(), std::vector<std::string>{"busy.pdf"});
}

TEST_F(SectionReports, TheDetailedReportIsTheTorsionBoxOnesOnly) {
  const auto box = run_wingdiv("section", {"torsion_box", "--detailed-pdf", file("d.pdf")});
  EXPECT_EQ(box.exit_code, 0) << box.err;
  EXPECT_EQ(read_file(file("d.pdf")).substr(0, 5), "%PDF-");
  const auto solid = run_wingdiv("section", {"solid_rect", "--detailed-pdf", file("e.pdf")});
  EXPECT_EQ(solid.exit_code, 2);
  EXPECT_EQ(solid.err.rfind("wingdiv section: --detailed-pdf is the report of torsion_box only\n", 0), 0u);
  const auto no_name = run_wingdiv("section", {"torsion_box", "--pdf"});
  EXPECT_EQ(no_name.exit_code, 2);
  EXPECT_EQ(file_names(), std::vector<std::string>{"d.pdf"});
}

}  // namespace
