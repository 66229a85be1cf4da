// Sweeps and batches compute on several threads, yet write the same bytes in
// the same order as on one: the rows, the warnings, the failures and the exit
// status. The runs are long enough to span many blocks of every size, and
// hold failing points and warnings among good ones.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/tools/wingdiv_run.h"

namespace {

using wingdiv_test::run_wingdiv;
using wingdiv_test::WingdivRun;

// `count` cases of a batch: the header, then one line per case; every 37th
// case fails (a text where a number belongs) and every 41st warns (a wall of
// 6 cm).
std::string batch_input(const std::string& header, int count, bool json) {
  std::string text = json ? "" : header + "\n";
  for (int i = 0; i < count; ++i) {
    const std::string L = i % 37 == 36 ? "\"x\"" : std::to_string(3.0 + 0.01 * i);
    const std::string t = i % 41 == 40 ? "0.06" : "0.001";
    text += json ? "{\"L\": " + L + ", \"t\": " + t + "}\n" : L + "," + t + "\n";
  }
  return text;
}

struct ManyRowRun {
  std::string command;
  std::vector<std::string> args;
  std::string input;
};

TEST(WingdivJobs, AnyNumberOfThreadsWritesTheBytesOfOne) {
  const ManyRowRun runs[] = {
      {"sweep", {"section", "torsion_box", "t1=0.5mm:1.5mm:0.001mm", "b=8,12", "--csv"}, ""},
      // ln beyond ls fails; eta beyond 1 warns.
      {"sweep", {"section", "solid_rect", "ln=0.4:1.2:0.01", "eta=0.9,1.1", "--json"}, ""},
      {"sweep", {"galerkin", "L=3:6:0.01", "M=2,4"}, ""},
      {"batch", {"galerkin", "--exact"}, batch_input("L,t", 300, false)},
      {"batch", {"compare", "--json"}, batch_input("", 150, true)},
      {"batch", {"envelope", "--h-step", "4000"}, batch_input("L,t", 150, false)},
      {"batch", {"section", "torsion_box", "--csv"}, "b,t1\n10,1mm\n,x\n12,\n"},
  };
  for (const ManyRowRun& c : runs) {
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--jobs", "1"});
    const WingdivRun one = run_wingdiv(c.command, args, wingdiv_test::Output::Captured, c.input);
    ASSERT_FALSE(one.out.empty()) << c.command << " " << c.args[0] << one.err;
    for (const char* jobs : {"2", "5"}) {
      args.back() = jobs;
      const WingdivRun many = run_wingdiv(c.command, args, wingdiv_test::Output::Captured, c.input);
      SCOPED_TRACE(c.command + " " + c.args[0] + " --jobs " + jobs);
      EXPECT_EQ(many.exit_code, one.exit_code);
      EXPECT_TRUE(many.out == one.out);  // not printed: megabytes
      EXPECT_EQ(many.err, one.err);
    }
  }
}

}  // namespace
