// What a script can rely on: every command gives, in each format, the same
// columns for every wing (a value it has none of is an empty CSV field or a
// JSON null), never "nan" or "inf", a unit for every JSON number, and the same
// unit in the CSV header; its files change only when the run succeeded.
// The wings: the reference wing, one that does not diverge (e <= 0, or a
// section without stiffness), one whose numbers reach the edge of the range
// of double (G = 1e300 Pa), and one that fails (a negative span).
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/tools/csv_fields.h"
#include "tests/tools/wingdiv_run.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using wingdiv_test::csv_records;
using wingdiv_test::run_wingdiv;
using wingdiv_test::WingdivRun;

struct Wing {
  const char* kind;
  std::vector<std::string> args;
  int exit_code;
};

struct Command {
  std::string label;
  std::vector<std::string> line;   // the command's words
  std::vector<Wing> wings;         // the first is the reference for the shapes
  std::string rows_at;             // where a CSV record stands in the JSON: "" (one record), "rows", "classes"
  std::vector<std::string> files;  // file options this command writes (OPTION=NAME)
};

const Wing normal{"normal", {}, 0};
const Wing failing_galerkin{"failing", {"L=-5"}, 1};
const Wing failing_section{"failing", {"b=-5"}, 1};
const Wing overflowing{"overflowing", {"G=1e300", "--quiet"}, 0};

std::vector<Command> commands() {
  const Wing galerkin_none{"non-diverging", {"e=-0.25"}, 0};
  const Wing section_none{"non-diverging", {"G=1e-300", "--quiet"}, 0};
  return {
      {"section torsion_box",
       {"section", "torsion_box"},
       {normal, {"non-diverging", {"kh=0"}, 0}, overflowing, failing_section},
       "",
       {"--save-case=case.json", "--txt=report.txt"}},
      {"section solid_rect",
       {"section", "solid_rect"},
       {normal, section_none, overflowing, failing_section},
       "",
       {"--save-case=case.json", "--txt=report.txt"}},
      {"section full_naca",
       {"section", "full_naca"},
       {normal, section_none, overflowing, failing_section},
       "",
       {"--save-case=case.json"}},
      {"section naca_box",
       {"section", "naca_box"},
       {normal, section_none, overflowing, failing_section},
       "",
       {"--save-case=case.json"}},
      {"galerkin", {"galerkin"}, {normal, galerkin_none, overflowing, failing_galerkin}, "", {"--save-case=case.json"}},
      {"galerkin --exact --twist",
       {"galerkin", "--exact", "--twist", "300"},
       {normal, galerkin_none, overflowing, failing_galerkin},
       "",
       {"--save-case=case.json"}},
      // Compare needs the torsion box too, which refuses e <= 0.
      {"compare", {"compare"}, {normal, {"non-diverging", {"e=-0.25"}, 1}, overflowing, failing_galerkin}, "", {}},
      {"envelope", {"envelope", "--h-max", "3000"}, {normal, galerkin_none, overflowing, failing_galerkin}, "rows", {}},
      {"envelope --dive-speed",
       {"envelope", "--h-max", "3000", "--dive-speed", "150"},
       {normal, galerkin_none, overflowing, failing_galerkin},
       "rows",
       {}},
      {"sweep section",
       {"sweep", "section", "torsion_box", "eta=0.5:0.7:0.1"},
       {normal, {"non-diverging", {"kh=0"}, 0}, overflowing, failing_section},
       "rows",
       {}},
      {"sweep galerkin",
       {"sweep", "galerkin", "M=1:3:1"},
       {normal, galerkin_none, overflowing, failing_galerkin},
       "rows",
       {}},
      {"classes", {"classes"}, {normal}, "classes", {}},
  };
}

enum class Format { Text, Csv, Json };

const char* option_of(Format format) {
  switch (format) {
    case Format::Csv: return "--csv";
    case Format::Json: return "--json";
    case Format::Text: break;
  }
  return nullptr;
}

// ---- reading the outputs --------------------------------------------------

std::string lowered(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

bool non_finite_word(const std::string& word) {
  static const std::set<std::string> words = {"nan",  "-nan",     "+nan",      "inf",      "-inf",
                                              "+inf", "infinity", "-infinity", "+infinity"};
  return words.count(lowered(word)) > 0;
}

// Words of a text as a reader would take numbers out of it.
std::vector<std::string> words_of(const std::string& text) {
  std::vector<std::string> words(1);
  for (char c : text) {
    if (std::isspace(static_cast<unsigned char>(c)) || c == ',' || c == '=' || c == ';' || c == '|') {
      if (!words.back().empty()) words.emplace_back();
    } else {
      words.back() += c;
    }
  }
  return words;
}

// Every key path of the document ("convergence[].V_D"), and those that are
// null or an empty list (no rows), under which nothing can stand.
void collect_paths(const json& value, const std::string& path, std::set<std::string>& paths,
                   std::set<std::string>& nulls) {
  if (value.is_null() || (value.is_array() && value.empty())) nulls.insert(path);
  if (value.is_object()) {
    for (const auto& [key, child] : value.items()) {
      const std::string child_path = path.empty() ? key : path + "." + key;
      paths.insert(child_path);
      collect_paths(child, child_path, paths, nulls);
    }
  }
  if (value.is_array()) {
    for (const json& element : value) collect_paths(element, path + "[]", paths, nulls);
  }
}

bool under_a_null(const std::string& path, const std::set<std::string>& nulls) {
  return std::any_of(nulls.begin(), nulls.end(), [&](const std::string& null_path) {
    return path.rfind(null_path + ".", 0) == 0 || path.rfind(null_path + "[]", 0) == 0;
  });
}

// Every number of the document has a unit where it stands in "units" (the
// elements of an array take the array's).
void expect_units(const json& value, const json& units, const std::string& path, const std::string& label) {
  if (value.is_number()) {
    EXPECT_TRUE(units.is_string()) << label << ": no unit for " << path;
    return;
  }
  if (value.is_array()) {
    for (const json& element : value) expect_units(element, units, path, label);
    return;
  }
  if (!value.is_object()) return;
  for (const auto& [key, child] : value.items()) {
    if (key == "units" || key == "schema") continue;
    const json child_units = units.is_object() && units.contains(key) ? units.at(key) : json();
    expect_units(child, child_units, path + "." + key, label);
  }
}

const json* at_path(const json& document, const std::string& path) {
  const json* at = &document;
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = path.find('.', start);
    const std::string key = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    if (!at->is_object() || !at->contains(key)) return nullptr;
    at = &at->at(key);
    if (dot == std::string::npos) return at;
    start = dot + 1;
  }
}

// "V_D [m/s]" is the column of the number whose JSON unit is m/s; a column
// without a unit holds no fractional number (a count, a text, a flag).
void expect_csv_units_as_json(const std::vector<std::string>& header, const json& document, const std::string& rows_at,
                              const std::string& label) {
  const json& units = document.at("units");
  const json& unit_root = rows_at.empty() ? units : units.at(rows_at);
  for (const std::string& name : header) {
    const std::size_t bracket = name.find(" [");
    const std::string path = name.substr(0, bracket);
    const json* unit = at_path(unit_root, path);
    if (bracket == std::string::npos) {
      EXPECT_TRUE(unit == nullptr || *unit == "-") << label << ": " << name << " has a unit in JSON";
      continue;
    }
    const std::string csv_unit = name.substr(bracket + 2, name.size() - bracket - 3);
    ASSERT_NE(unit, nullptr) << label << ": " << name << " has no JSON unit";
    EXPECT_EQ(*unit, csv_unit) << label << ": " << name;
  }
}

// ---- the folder a run works in --------------------------------------------

class RunFolder {
 public:
  RunFolder() : path_(fs::temp_directory_path() / ("wingdiv_shapes_" + std::to_string(getpid()))) {
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~RunFolder() { fs::remove_all(path_); }
  RunFolder(const RunFolder&) = delete;
  RunFolder& operator=(const RunFolder&) = delete;

  // The options with their files in this folder, each file there before the run.
  std::vector<std::string> place(const std::vector<std::string>& file_options) const {
    std::vector<std::string> args;
    for (const std::string& option : file_options) {
      const std::string name = option.substr(option.find('=') + 1);
      std::ofstream(path_ / name) << earlier;
      args.push_back(option.substr(0, option.find('=')));
      args.push_back((path_ / name).string());
    }
    return args;
  }

  std::vector<std::string> names() const {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(path_)) found.push_back(entry.path().filename().string());
    std::sort(found.begin(), found.end());
    return found;
  }

  std::string read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  static constexpr const char* earlier = "the earlier file\n";

 private:
  fs::path path_;
};

std::vector<std::string> file_names(const std::vector<std::string>& file_options) {
  std::vector<std::string> names;
  for (const std::string& option : file_options) names.push_back(option.substr(option.find('=') + 1));
  std::sort(names.begin(), names.end());
  return names;
}

// ---- the table --------------------------------------------------------------

struct Shape {
  std::vector<std::string> csv_header;
  std::set<std::string> json_paths;
  std::vector<std::string> text_keys;  // section: "KEY =" names; sweep: the header line
};

std::vector<std::string> text_keys(const Command& command, const std::string& out) {
  std::vector<std::string> keys;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    if (command.line.front() == "section" && line.find(" = ") != std::string::npos) {
      keys.push_back(line.substr(0, line.find(" = ")));
    }
    // The header's columns, apart by two blanks or more however wide they are.
    if (command.line.front() == "sweep" && keys.empty()) {
      std::istringstream columns(std::regex_replace(line, std::regex("  +"), "\t"));
      for (std::string column; std::getline(columns, column, '\t');) keys.push_back(column);
    }
  }
  return keys;
}

void check_run(const Command& command, const Wing& wing, Format format, Shape& shape) {
  const std::string label =
      command.label + " / " + wing.kind + " / " + (option_of(format) ? option_of(format) : "text");
  const RunFolder folder;
  std::vector<std::string> args(command.line.begin() + 1, command.line.end());
  args.insert(args.end(), wing.args.begin(), wing.args.end());
  if (option_of(format)) args.push_back(option_of(format));
  const std::vector<std::string> files = folder.place(command.files);
  args.insert(args.end(), files.begin(), files.end());

  const WingdivRun run = run_wingdiv(command.line.front(), args);
  ASSERT_EQ(run.exit_code, wing.exit_code) << label << "\n" << run.err;
  EXPECT_EQ(run.signal, 0) << label;

  // Files: rewritten after a success, untouched after a failure, nothing else left.
  EXPECT_EQ(folder.names(), file_names(command.files)) << label;
  for (const std::string& name : file_names(command.files)) {
    if (wing.exit_code == 0) {
      EXPECT_NE(folder.read(name), RunFolder::earlier) << label << ": " << name << " not written";
    } else {
      EXPECT_EQ(folder.read(name), RunFolder::earlier) << label << ": " << name << " changed by a failed run";
    }
  }

  for (const std::string& word : words_of(run.out)) EXPECT_FALSE(non_finite_word(word)) << label << ": " << word;
  if (wing.exit_code != 0 && command.line.front() != "sweep") {
    EXPECT_EQ(run.out, "") << label;
    return;
  }

  const bool reference = &wing == &command.wings.front();
  if (format == Format::Csv) {
    const auto records = csv_records(run.out);
    ASSERT_FALSE(records.empty()) << label;
    for (const auto& record : records) EXPECT_EQ(record.size(), records.front().size()) << label;
    if (reference) shape.csv_header = records.front();
    EXPECT_EQ(records.front(), shape.csv_header) << label;
    if (command.rows_at.empty()) {
      EXPECT_EQ(records.size(), 2u) << label << ": one record";
    }
  } else if (format == Format::Json) {
    const json document = json::parse(run.out);
    EXPECT_EQ(document.at("schema"), 2) << label;
    std::set<std::string> paths, nulls;
    collect_paths(document, "", paths, nulls);
    paths.erase("units");
    std::erase_if(paths, [](const std::string& p) { return p.rfind("units.", 0) == 0; });
    if (reference) shape.json_paths = paths;
    for (const std::string& path : shape.json_paths) {
      EXPECT_TRUE(paths.count(path) || under_a_null(path, nulls)) << label << ": " << path << " missing";
    }
    for (const std::string& path : paths) EXPECT_TRUE(shape.json_paths.count(path)) << label << ": extra " << path;
    expect_units(document, document.at("units"), "", label);
  } else {
    const std::vector<std::string> keys = text_keys(command, run.out);
    if (reference) shape.text_keys = keys;
    EXPECT_EQ(keys, shape.text_keys) << label;
  }
}

TEST(WingdivOutputShapes, EveryCommandAndFormatKeepsItsColumnsUnitsAndFilesWhateverTheWing) {
  for (const Command& command : commands()) {
    for (const Format format : {Format::Text, Format::Csv, Format::Json}) {
      Shape shape;
      for (const Wing& wing : command.wings) check_run(command, wing, format, shape);
    }
  }
}

// Inputs at both ends of the range of double, through every format: each run
// computes or is refused with a message, and no output holds nan or inf.
TEST(WingdivOutputShapes, InputsAtTheEdgesOfTheNumberRangeGiveNoNanOrInf) {
  const std::vector<std::string> wing = {"G=1e300",  "G=1e-300", "L=1e300", "L=1e-300",
                                         "t=1e-300", "e=1e-300", "ag=1e300"};
  const std::vector<std::string> section = {"G=1e300",    "G=1e-300", "b=1e300", "b=1e-300",
                                            "rho=1e-300", "cz=1e300", "kh=1e300"};
  struct Edges {
    std::vector<std::string> line;
    std::vector<std::string> inputs;
  };
  const Edges runs[] = {
      {{"galerkin", "--twist", "100", "--exact"}, wing},
      {{"galerkin", "--twist", "100"}, {"rho=1e-300", "rho=1e300", "Cmac=1e300", "alpha_deg=1e300"}},
      {{"compare"}, wing},
      {{"envelope", "--h-max", "2000", "--dive-speed", "1e-300"}, wing},
      {{"sweep", "galerkin", "M=1:2:1"}, {"G=1e300", "L=1e-300", "rho=1e-300", "e=1e-300"}},
      {{"section", "torsion_box"}, section},
      {{"section", "naca_box"}, {"G=1e300", "b=1e-300", "t1=1e-300", "t2=1e300"}},
      {{"sweep", "section", "torsion_box", "eta=0.5:0.6:0.1"}, {"G=1e300", "b=1e300", "cz=1e-300"}},
  };
  for (const Edges& edges : runs) {
    for (const std::string& input : edges.inputs) {
      for (const Format format : {Format::Text, Format::Csv, Format::Json}) {
        std::vector<std::string> args(edges.line.begin() + 1, edges.line.end());
        args.insert(args.end(), {input, "--quiet"});
        if (option_of(format)) args.push_back(option_of(format));
        const std::string label = edges.line.front() + " " + args.front() + " " + input + " " +
                                  (option_of(format) ? option_of(format) : "text");
        const WingdivRun run = run_wingdiv(edges.line.front(), args);
        EXPECT_TRUE(run.exit_code == 0 || run.exit_code == 1) << label << ": " << run.exit_code << run.err;
        for (const std::string& word : words_of(run.out)) EXPECT_FALSE(non_finite_word(word)) << label << ": " << word;
        if (format == Format::Json && run.exit_code == 0) {
          const json document = json::parse(run.out);
          expect_units(document, document.at("units"), "", label);
        }
      }
    }
  }
}

TEST(WingdivOutputShapes, TheCsvHeaderNamesTheUnitsTheJsonGives) {
  for (const Command& command : commands()) {
    std::vector<std::string> args(command.line.begin() + 1, command.line.end());
    args.push_back("--csv");
    const WingdivRun csv = run_wingdiv(command.line.front(), args);
    args.back() = "--json";
    const WingdivRun json_run = run_wingdiv(command.line.front(), args);
    ASSERT_EQ(csv.exit_code, 0) << command.label << csv.err;
    expect_csv_units_as_json(csv_records(csv.out).front(), json::parse(json_run.out), command.rows_at, command.label);
  }
}

}  // namespace
