// The shared input table in the calculator: typed on the command line and
// read from a case file, each row is refused (exit 1, the model's message),
// computed with one warning naming its key on standard error, or computed
// without a word.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/input_verdicts.h"
#include "tests/tools/wingdiv_run.h"

namespace {

using test_support::Verdict;
using wingdiv_test::WingdivRun;

// The galerkin command takes no model word. Any other row's model is passed as the first argument
// of `section`, before the keys.
std::vector<std::string> command_of(const test_support::InputVerdict& row) {
  if (row.model == "galerkin") return {};
  return {row.model};
}

// Builds the case document that is fed on standard input with `--case -`. ordered_json keeps the
// keys in the order written and the inputs in the row's order, each value kept as its text.
// "program" depends on whether the model is galerkin.
std::string case_text(const test_support::InputVerdict& row) {
  nlohmann::ordered_json inputs = nlohmann::ordered_json::object();
  for (const auto& [key, text] : row.inputs) inputs[key] = text;
  const bool galerkin = row.model == "galerkin";
  return nlohmann::ordered_json{{"format", "wingdiv-case"},
                                {"version", 1},
                                {"program", galerkin ? "quellis" : "orvanta"},
                                {"model", row.model},
                                {"inputs", inputs}}
      .dump();
}

// Refused means exit 1, no output and a standard error of exactly the row's message plus a
// newline. Warned means standard error starts with "wingdiv: warning: <said> = " and holds exactly
// one newline, so there is one warning. Computed means standard error is empty.
void expect_verdict(const test_support::InputVerdict& row, const WingdivRun& run) {
  switch (row.verdict) {
    case Verdict::Refused:
      EXPECT_EQ(run.exit_code, 1);
      EXPECT_EQ(run.out, "");
      EXPECT_EQ(run.err, row.said + "\n");
      break;
    case Verdict::Warned:
      EXPECT_EQ(run.exit_code, 0) << run.err;
      EXPECT_EQ(run.err.rfind("wingdiv: warning: " + row.said + " = ", 0), 0u) << run.err;
      EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
      break;
    case Verdict::Computed:
      EXPECT_EQ(run.exit_code, 0) << run.err;
      EXPECT_EQ(run.err, "");
      break;
  }
}

// Each row runs twice, typed as key=text words and as a case file on standard input, and both runs
// must reach the same verdict. Both use --json, so the two runs differ only in how the inputs
// arrive.
TEST(CalculatorInputVerdicts, TypedAndFromACaseFileEachRowAsTheTableSays) {
  for (const test_support::InputVerdict& row : test_support::input_verdicts()) {
    SCOPED_TRACE(test_support::describe(row));
    const std::string command = row.model == "galerkin" ? "galerkin" : "section";
    std::vector<std::string> typed = command_of(row);
    for (const auto& [key, text] : row.inputs) typed.push_back(key + "=" + text);
    typed.push_back("--json");
    expect_verdict(row, wingdiv_test::run_wingdiv(command, typed));

    std::vector<std::string> from_case = command_of(row);
    from_case.insert(from_case.end(), {"--case", "-", "--json"});
    expect_verdict(row, wingdiv_test::run_wingdiv(command, from_case, wingdiv_test::Output::Captured, case_text(row)));
  }
}

}  // namespace
