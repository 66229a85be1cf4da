#include "tools/wingdiv/sweep_table.h"

#include <cmath>

#include "common/csv/csv_record.h"
#include "common/numtext/numtext.h"
#include "orvanta/model/result_units.h"
#include "tools/wingdiv/json_numbers.h"

namespace wingdiv {
namespace {

// A swept value as the document holds it: a count as an integer, a text as a text.
Json swept_json(const OutputColumn& column, const std::string& text) {
  if (column.kind == ColumnKind::Text) return text;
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

}  // namespace

std::vector<OutputColumn> SweepColumns::all() const {
  std::vector<OutputColumn> columns = swept;
  columns.insert(columns.end(), results.begin(), results.end());
  columns.push_back({"error", ColumnKind::Text, ""});
  return columns;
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

std::vector<std::string> sweep_text_header(const SweepColumns& columns) { return csv_header(columns.all()); }

std::vector<std::string> sweep_text_record(const SweepRow& row) { return record(row, "none", "-"); }

std::string sweep_csv_header(const SweepColumns& columns) { return csv::csv_record(csv_header(columns.all())); }

std::string sweep_csv_record(const SweepRow& row) { return csv::csv_record(record(row, "", "")); }

JsonArrayFrame sweep_json_frame(const SweepColumns& columns) {
  return json_array_frame({{"rows", Json::array()}}, {{"rows", column_units(columns.all())}}, "rows");
}

std::string sweep_json_row(const SweepColumns& columns, const SweepRow& row, bool first) {
  Json entry = Json::object();
  for (std::size_t i = 0; i < columns.swept.size(); ++i)
    entry[columns.swept[i].path] = swept_json(columns.swept[i], row.swept[i]);
  for (std::size_t i = 0; i < columns.results.size(); ++i) {
    entry[columns.results[i].path] = row.error.empty() ? Json(number_or_null(row.results[i])) : Json(nullptr);
  }
  entry["error"] = row.error.empty() ? Json(nullptr) : Json(row.error);
  return json_array_element(entry, first);
}

}  // namespace wingdiv
