#include "tools/wingdiv/sweep_table.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "common/csv/csv_record.h"
#include "common/numtext/numtext.h"
#include "orvanta/model/result_units.h"
#include "tools/wingdiv/json_numbers.h"
#include "tools/wingdiv/result_document.h"

namespace wingdiv {
namespace {

const OutputColumn error_column{"error", ColumnKind::Text, ""};

std::vector<OutputColumn> table_columns(const SweepTable& table) {
  std::vector<OutputColumn> columns = table.swept;
  columns.insert(columns.end(), table.results.begin(), table.results.end());
  columns.push_back(error_column);
  return columns;
}

std::vector<std::string> header_record(const SweepTable& table) { return csv_header(table_columns(table)); }

// A swept value as the document holds it: a count as an integer.
Json swept_json(const OutputColumn& column, const std::string& text) {
  const double value = *numtext::parse_number(text);
  if (column.kind == ColumnKind::Integer && value == std::trunc(value)) return static_cast<long long>(value);
  return value;
}

std::string result_text(const SweepRow& row, std::size_t i, const char* missing, const char* failed) {
  if (!row.error.empty()) return failed;
  const double value = row.results[i];
  return std::isfinite(value) ? numtext::plain(value) : missing;
}

std::vector<std::string> record(const SweepRow& row, const char* missing, const char* failed) {
  std::vector<std::string> fields = row.swept;
  for (std::size_t i = 0; i < row.results.size(); ++i) fields.push_back(result_text(row, i, missing, failed));
  fields.push_back(row.error);
  return fields;
}

// Code points, so that Serbian letters in a message take one column each.
std::size_t width(const std::string& text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

}  // namespace

std::size_t SweepTable::failed() const {
  return static_cast<std::size_t>(
      std::count_if(rows.begin(), rows.end(), [](const SweepRow& r) { return !r.error.empty(); }));
}

std::string sweep_text(const SweepTable& table) {
  std::vector<std::vector<std::string>> lines = {header_record(table)};
  for (const SweepRow& row : table.rows) lines.push_back(record(row, "none", "-"));
  const std::size_t columns = lines.front().size();
  std::vector<std::size_t> widths(columns, 0);
  for (const auto& line : lines) {
    for (std::size_t c = 0; c + 1 < columns; ++c) widths[c] = std::max(widths[c], width(line[c]));
  }
  std::string text;
  for (const auto& line : lines) {
    std::string out;
    for (std::size_t c = 0; c + 1 < columns; ++c) out += line[c] + std::string(widths[c] - width(line[c]) + 2, ' ');
    out += line.back();
    while (!out.empty() && out.back() == ' ') out.pop_back();
    text += out + "\n";
  }
  return text;
}

std::string sweep_csv(const SweepTable& table) {
  std::string text = csv::csv_record(header_record(table));
  for (const SweepRow& row : table.rows) text += csv::csv_record(record(row, "", ""));
  return text;
}

std::vector<OutputColumn> sweep_result_columns(Command command) {
  if (command == Command::SweepGalerkin) return {{"q_D", ColumnKind::Number, "Pa"}, {"V_D", ColumnKind::Number, "m/s"}};
  std::vector<OutputColumn> columns;
  for (const char* key : {"V_div", "V_div_corr", "mass_wing"}) {
    // These keys have the same unit in every model.
    columns.push_back(
        {key, ColumnKind::Number, std::string(orvanta::result_unit(orvanta::ModelKind::TorsionBox, key))});
  }
  return columns;
}

std::string sweep_json(const SweepTable& table) {
  Json rows = Json::array();
  for (const SweepRow& row : table.rows) {
    Json entry = Json::object();
    for (std::size_t i = 0; i < table.swept.size(); ++i)
      entry[table.swept[i].path] = swept_json(table.swept[i], row.swept[i]);
    for (std::size_t i = 0; i < table.results.size(); ++i) {
      entry[table.results[i].path] = nullptr;
      if (row.error.empty()) entry[table.results[i].path] = number_or_null(row.results[i]);
    }
    entry["error"] = row.error.empty() ? Json(nullptr) : Json(row.error);
    rows.push_back(entry);
  }
  return json_text({{"rows", rows}}, {{"rows", column_units(table_columns(table))}});
}

}  // namespace wingdiv
