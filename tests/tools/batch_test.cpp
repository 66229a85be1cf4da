// Batches: one case per line of the input, as JSON lines or under a CSV
// header of keys; each case gives what the single command gives for its keys,
// in the single command's columns and units with an error column after them,
// and a failing case gives only its error while the others go on.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/tools/wingdiv_run.h"

namespace {

using nlohmann::json;
using wingdiv_test::lines_of;
using wingdiv_test::run_wingdiv;
using wingdiv_test::WingdivRun;

WingdivRun batch(const std::vector<std::string>& args, const std::string& input) {
  return run_wingdiv("batch", args, wingdiv_test::Output::Captured, input);
}

std::vector<std::string> with(std::vector<std::string> args, const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

struct CommandCase {
  std::vector<std::string> command;  // with its options, as for the single command
  std::string key;
  std::string good;  // before and after the failing case
  std::string later;
  std::string bad;
  std::string error;
};

const CommandCase command_cases[] = {
    {{"section", "torsion_box"}, "b", "12", "9", "-1", "Veličina b mora biti pozitivna."},
    {{"galerkin", "--twist", "150", "--exact"}, "L", "4.5", "6", "x", "L: 'x' is not a number"},
    {{"compare", "--class", "Jedrilica"}, "eta", "0.5", "0.9", "x", "eta: 'x' is not a number"},
    {{"envelope", "--h-step", "5000"}, "L", "4.5", "6", "0", "Parametar Semi-span L [m] mora biti pozitivan."},
};

// The single command's CSV for KEY=VALUE: the header, then its records.
std::vector<std::string> single_csv(const CommandCase& c, const std::string& value) {
  const std::vector<std::string> args(c.command.begin() + 1, c.command.end());
  const WingdivRun run = run_wingdiv(c.command[0], with(args, {c.key + "=" + value, "--csv"}));
  EXPECT_EQ(run.exit_code, 0) << run.err;
  return lines_of(run.out, "\r\n");
}

json single_json(const CommandCase& c, const std::string& value) {
  const std::vector<std::string> args(c.command.begin() + 1, c.command.end());
  return json::parse(run_wingdiv(c.command[0], with(args, {c.key + "=" + value, "--json"})).out);
}

TEST(WingdivBatch, EachCaseGivesTheSingleCommandsCsvRecordsAndAFailingCaseOnlyItsError) {
  for (const CommandCase& c : command_cases) {
    SCOPED_TRACE(c.command[0]);
    const bool per_altitude = c.command[0] == "envelope";
    const auto first = single_csv(c, c.good);
    const auto last = single_csv(c, c.later);
    const std::size_t columns = lines_of(first[0] + ",", ",").size();
    // The envelope's records are led by the line of their case.
    const std::string lead = per_altitude ? "line," : "";
    std::string expected = lead + first[0] + ",error\r\n";
    for (std::size_t i = 1; i < first.size(); ++i) expected += (per_altitude ? "2," : "") + first[i] + ",\r\n";
    expected += (per_altitude ? "3," : "") + std::string(columns, ',') + c.error + "\r\n";
    for (std::size_t i = 1; i < last.size(); ++i) expected += (per_altitude ? "4," : "") + last[i] + ",\r\n";

    const WingdivRun run = batch(c.command, c.key + "\n" + c.good + "\n" + c.bad + "\n" + c.later + "\n");
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.err, "wingdiv batch: 1 of 3 cases failed\n");
    EXPECT_EQ(run.out, expected);
  }
}

TEST(WingdivBatch, EachCaseGivesTheSingleCommandsDocumentOnOneLineAndAFailingCaseNullsWithItsError) {
  for (const CommandCase& c : command_cases) {
    SCOPED_TRACE(c.command[0]);
    const auto line = [&c](const std::string& value) { return json{{c.key, value}}.dump() + "\n"; };
    const WingdivRun run = batch(c.command, line(c.good) + line(c.bad) + line(c.later));
    EXPECT_EQ(run.exit_code, 1);
    const auto lines = lines_of(run.out, "\n");
    ASSERT_EQ(lines.size(), 3u);
    json good = json::parse(lines[0]);
    json failed = json::parse(lines[1]);
    json later = json::parse(lines[2]);
    EXPECT_EQ(good["error"], nullptr);
    EXPECT_EQ(failed["error"], c.error);
    good.erase("error");
    later.erase("error");
    const json single = single_json(c, c.good);
    EXPECT_EQ(good, single);
    EXPECT_EQ(later, single_json(c, c.later));
    // The failed case has every key of the document, its results null.
    std::set<std::string> keys;
    for (const auto& [key, value] : failed.items()) {
      keys.insert(key);
      if (key != "schema" && key != "units" && key != "error") {
        EXPECT_EQ(value, nullptr) << key;
      }
    }
    for (const auto& [key, value] : single.items()) EXPECT_EQ(keys.count(key), 1u) << key;
    EXPECT_EQ(failed["units"], single["units"]);
  }
}

TEST(WingdivBatch, CsvAndJsonLinesGiveTheSameCasesOverTheKeysTypedForAll) {
  // G typed for every case; a case's own G or nothing (an empty field, null)
  // over it. A byte-order mark, CR LF line ends, a blank line and a quoted
  // field are read as a spreadsheet writes them.
  const std::string csv =
      "\xEF\xBB\xBFnaca_family,naca_code,t1,G\r\n"
      "\"NACA 5\",23012,1.2mm,\r\n"
      "\r\n"
      "NACA 4,2412,,27e9\r\n";
  const std::string json_lines =
      "{\"naca_family\": \"NACA 5\", \"naca_code\": 23012, \"t1\": \"1.2mm\", \"G\": null}\n"
      "\n"
      "{\"naca_family\": \"NACA 4\", \"naca_code\": \"2412\", \"G\": 27e9}\n";
  const auto single = [](const std::vector<std::string>& keys) {
    return lines_of(run_wingdiv("section", with({"naca_box", "--csv"}, keys)).out, "\r\n");
  };
  const auto first = single({"naca_family=NACA 5", "naca_code=23012", "t1=1.2mm", "G=26GPa"});
  const auto second = single({"naca_family=NACA 4", "naca_code=2412", "G=27e9"});
  ASSERT_EQ(first.size(), 2u);
  const std::string expected = first[0] + ",error\r\n" + first[1] + ",\r\n" + second[1] + ",\r\n";
  for (const std::string& input : {csv, json_lines}) {
    const WingdivRun run = batch({"section", "naca_box", "G=26GPa", "--csv"}, input);
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.out, expected) << input;
  }
}

TEST(WingdivBatch, ALineThatDoesNotReadIsAnErrorInItsRow) {
  const std::pair<std::string, std::string> lines[] = {
      {"[4.5]", "the line is no JSON object of keys"},
      {"{\"L\": true}", "L: a value must be a number or a text, not true"},
      {"{\"L\": 4.5", "the line is no JSON object: "},
      {"{\"L\": \"4.5\xFF\"}", "the line is not valid UTF-8 text"},
      {"{\"M\": 2.5}", "Parametar Galerkin functions M [1-6] mora biti ceo broj od 1 do 6."},
      {"{\"Q\": 1}", "unknown key 'Q'"},
  };
  std::string input;
  for (const auto& [line, error] : lines) input += "{\"L\": 5}\n" + line + "\n";
  const WingdivRun run = batch({"galerkin"}, input);
  EXPECT_EQ(run.exit_code, 1);
  const auto out = lines_of(run.out, "\n");
  ASSERT_EQ(out.size(), 2 * std::size(lines));
  for (std::size_t i = 0; i < std::size(lines); ++i) {
    EXPECT_EQ(json::parse(out[2 * i])["error"], nullptr);
    EXPECT_TRUE(json::parse(out[2 * i + 1])["error"].get<std::string>().starts_with(lines[i].second)) << out[2 * i + 1];
  }

  const WingdivRun csv = batch({"galerkin"}, "L,M\n4\n\"5,2\n");
  const auto records = lines_of(csv.out, "\r\n");
  ASSERT_EQ(records.size(), 3u);
  EXPECT_TRUE(records[1].ends_with(",\"fields: 1 on the line, 2 in the header\""));
  EXPECT_TRUE(records[2].ends_with(",the line is no CSV record: a quote is left open or a field goes on after it"));
}

TEST(WingdivBatch, WhatConcernsEveryCaseIsRefusedBeforeAny) {
  struct Refusal {
    std::vector<std::string> args;
    std::string input;
    int exit_code;
    std::string message;
  };
  const Refusal refusals[] = {
      {{"galerkin"}, "L,x\n4,5\n", 1, "standard input, the header: 'x' is no key of the command\n"},
      {{"galerkin"}, "L,L\n4,5\n", 1, "standard input, the header: L is named twice\n"},
      {{"galerkin"}, "G,G_GPa\n4,5\n", 1, "standard input, the header: G and G_GPa set the same input\n"},
      {{"galerkin", "--input", "/nonexistent/cases.csv"},
       "",
       1,
       "'/nonexistent/cases.csv' cannot be read: No such file or directory\n"},
      {{"galerkin", "--twist", "-1"}, "L\n4\n", 1, "Brzina V mora biti konacna i nenegativna.\n"},
      {{"galerkin", "--case", "-"},
       "L\n4\n",
       2,
       "wingdiv batch galerkin: --case - and the cases would both be standard input; give the cases with "
       "--input FILE\n"},
  };
  for (const Refusal& r : refusals) {
    const WingdivRun run = batch(r.args, r.input);
    EXPECT_EQ(run.exit_code, r.exit_code) << r.input;
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with(r.message)) << run.err;
  }
}

TEST(WingdivBatch, AnInputWithoutCasesGivesNoRecordsAndSucceeds) {
  for (const std::string& input : {std::string(), std::string("\n\n"), std::string("L,M\n")}) {
    const WingdivRun run = batch({"galerkin", "--csv"}, input);
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(lines_of(run.out, "\r\n").size(), 1u);  // the header alone
  }
}

}  // namespace
