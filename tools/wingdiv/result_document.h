#pragma once
// Results as wingdiv writes them: JSON with "schema" first and "units" last,
// or one CSV header and record whose columns are fixed for the command.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace wingdiv {

using Json = nlohmann::ordered_json;

// 2: every number has its unit in "units", mirrored where it stands in the
// document (an array of objects by the units of its elements' keys); a value
// the run has none of is null, never left out.
inline constexpr int json_schema = 2;

enum class ColumnKind { Number, Integer, Text };

// One column of a command's CSV: a scalar of its JSON document.
struct OutputColumn {
  std::string path;  // the document's keys joined by '.': "exact.V_D"
  ColumnKind kind = ColumnKind::Number;
  std::string unit;  // of a number: "m/s", "-" for a dimensionless one

  // "exact.V_D [m/s]", "eigen_residual [-]"; a count or a text by its path alone.
  std::string header() const;
};

// Appends a member under a key the object does not hold yet, without the
// search that `object[key]` makes (an object built from a record's distinct
// keys). `object` must be an object.
void append_new_member(Json& object, std::string key, Json value);

// The header names of the columns.
std::vector<std::string> csv_header(const std::vector<OutputColumn>& columns);

// {"schema": 2, ...results..., "units": {...}} as indented text.
std::string json_text(const Json& results, const Json& units);

// The units of the columns' numbers, nested as their paths ("-" for a count).
Json column_units(const std::vector<OutputColumn>& columns);

// Each column's value at its path, as a CSV field: numbers as their shortest
// exact text, a count as an integer, null or a missing object as an empty
// field.
std::vector<std::string> csv_values(const Json& results, const std::vector<OutputColumn>& columns);

// Each column's value at its path as a number: NaN for null, a missing
// object or a text (the columns are expected to be numbers).
std::vector<double> csv_numbers(const Json& results, const std::vector<OutputColumn>& columns);

// The header, then the one record of csv_values().
std::string csv_text(const Json& results, const std::vector<OutputColumn>& columns);

// The document of json_text() on one line, with "error" (null or the
// message) before "units": one line of JSON lines.
std::string json_line(const Json& results, const Json& error, const Json& units);

}  // namespace wingdiv
