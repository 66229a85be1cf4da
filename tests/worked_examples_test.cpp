// The table of docs/worked_examples.md and tests/reference_values.h give the
// same digits for every example, so a reader checks what the tests compare with.
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "tests/reference_values.h"

namespace {

using ExampleKey = std::pair<std::string, std::string>;  // example number, quantity

std::string read_file(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The rows between the table's markers: example and quantity to the expected text.
std::map<ExampleKey, std::string> worked_examples_table(const std::string& doc) {
  const auto begin = doc.find("<!-- worked examples begin -->");
  const auto end = doc.find("<!-- worked examples end -->");
  EXPECT_NE(begin, std::string::npos);
  EXPECT_NE(end, std::string::npos);
  std::map<ExampleKey, std::string> rows;
  if (begin == std::string::npos || end == std::string::npos) return rows;
  std::istringstream lines(doc.substr(begin, end - begin));
  for (std::string line; std::getline(lines, line);) {
    std::istringstream cells(line);
    std::string lead, example, quantity, expected;
    if (!std::getline(cells, lead, '|') || !std::getline(cells, example, '|') || !std::getline(cells, quantity, '|') ||
        !std::getline(cells, expected, '|')) {
      continue;
    }
    example = trimmed(example);
    if (example.empty() || example.find_first_not_of("0123456789") != std::string::npos) continue;
    EXPECT_TRUE(rows.emplace(ExampleKey{example, trimmed(quantity)}, trimmed(expected)).second) << line;
  }
  return rows;
}

std::map<ExampleKey, double> reference_values() {
  using namespace test_support;
  return {
      {{"1", "V_div"}, torsion_box_V_div},
      {{"1", "V_div_corr"}, torsion_box_V_div_corr},
      {{"1", "mass_wing"}, torsion_box_mass_wing},
      {{"2", "V_D, M = 1"}, galerkin_V_D[0]},
      {{"2", "V_D, M = 2"}, galerkin_V_D[1]},
      {{"2", "V_D, M = 3"}, galerkin_V_D[2]},
      {{"2", "V_D, M = 4"}, galerkin_V_D[3]},
      {{"2", "V_D, M = 5"}, galerkin_V_D[4]},
      {{"2", "V_D, M = 6"}, galerkin_V_D[5]},
      {{"3", "V_D, exact"}, exact_V_D},
      {{"4", "V_raw / V_exact, untapered, eta = 0.7"}, untapered_raw_to_exact_at_eta_07},
      {{"5", "V_d"}, textbook_V_d},
      {{"6", "J"}, bredt_batho_box_J},
      {{"7", "V_div"}, solid_rect_V_div},
      {{"7", "V_div_corr"}, solid_rect_V_div_corr},
      {{"7", "mass_wing"}, solid_rect_mass_wing},
  };
}

TEST(WorkedExamples, TheDocumentsTableAndTheReferenceValuesGiveTheSameDigits) {
  const std::map<ExampleKey, std::string> table = worked_examples_table(read_file(WORKED_EXAMPLES_DOC));
  const std::map<ExampleKey, double> values = reference_values();
  for (const auto& [key, value] : values) {
    const auto row = table.find(key);
    if (row == table.end()) {
      ADD_FAILURE() << "docs/worked_examples.md has no row for example " << key.first << ", " << key.second;
      continue;
    }
    EXPECT_EQ(std::stod(row->second), value) << "example " << key.first << ", " << key.second;
  }
  for (const auto& [key, text] : table) {
    EXPECT_TRUE(values.contains(key)) << "tests/reference_values.h has no value for example " << key.first << ", "
                                      << key.second;
  }
}

}  // namespace
