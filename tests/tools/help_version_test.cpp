// `wingdiv --help` and `wingdiv --version` answer on standard output and succeed;
// the version is the released 1.10.0.
#include <gtest/gtest.h>

#include "tests/tools/wingdiv_run.h"

namespace {

using wingdiv_test::run_wingdiv;

// --version stands where the command word goes and takes no arguments. The output is exactly one
// newline-ended line, and standard error stays empty.
TEST(WingdivOptions, VersionPrintsTheReleasedVersion) {
  const auto run = run_wingdiv("--version", {});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.out, "wingdiv 1.10.0\n");
  EXPECT_EQ(run.err, "");
}

// Only substrings are checked, so the wording around each usage can change without breaking this
// test.
TEST(WingdivOptions, HelpPrintsTheUsageOfEveryCommand) {
  const auto run = run_wingdiv("--help", {});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.err, "");
  for (const char* command : {"usage: wingdiv section MODEL", "wingdiv galerkin", "wingdiv compare"}) {
    EXPECT_NE(run.out.find(command), std::string::npos) << command;
  }
}

// A near miss such as --helpme is not taken for --help: it exits 2 with the usage on standard
// error and nothing on standard output.
TEST(WingdivOptions, AnUnknownOptionIsStillAUsageError) {
  const auto run = run_wingdiv("--helpme", {});
  EXPECT_EQ(run.exit_code, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("usage: wingdiv"), std::string::npos);
}

}  // namespace
