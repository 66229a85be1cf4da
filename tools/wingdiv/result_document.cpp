#include "tools/wingdiv/result_document.h"

#include <cmath>
#include <optional>

#include "common/asciitext/split.h"
#include "common/csv/csv_record.h"
#include "common/numtext/numtext.h"

namespace wingdiv {
namespace {

// The value at the path; null where an object on the way is null or missing.
Json value_at(const Json& document, const std::string& path) {
  const Json* at = &document;
  for (const std::string_view key : asciitext::split(path, '.')) {
    if (!at->is_object() || !at->contains(key)) return nullptr;
    at = &at->at(std::string(key));
  }
  return *at;
}

std::string number_text(double value, ColumnKind kind) {
  if (!std::isfinite(value)) return {};
  if (kind == ColumnKind::Integer && value == std::trunc(value) && std::abs(value) < 1e15) {
    return numtext::plain_int(static_cast<long long>(value));
  }
  return numtext::plain(value);
}

// A value of the document as a CSV field.
std::string csv_field(const Json& value, ColumnKind kind) {
  if (value.is_null()) return {};
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
  if (value.is_number_integer()) return numtext::plain_int(value.get<long long>());
  if (value.is_number()) return number_text(value.get<double>(), kind);
  return {};
}

// The units with their keys in the order the document has them, so that the
// two read side by side.
Json ordered_like(const Json& units, const Json& document) {
  if (!units.is_object()) return units;
  const Json* shape = &document;
  if (shape->is_array() && !shape->empty()) shape = &shape->front();
  if (!shape->is_object()) return units;
  Json ordered = Json::object();
  for (const auto& [key, value] : shape->items()) {
    if (units.contains(key)) ordered[key] = ordered_like(units.at(key), value);
  }
  for (const auto& [key, value] : units.items()) {
    if (!ordered.contains(key)) ordered[key] = value;
  }
  return ordered;
}

// {"schema": 2, ...results..., "error" when it is given, "units": {...}}.
Json json_document(const Json& results, const std::optional<Json>& error, const Json& units) {
  Json document;
  document["schema"] = json_schema;
  for (const auto& [key, value] : results.items()) document[key] = value;
  if (error) document["error"] = *error;
  document["units"] = ordered_like(units, results);
  return document;
}

}  // namespace

void append_new_member(Json& object, std::string key, Json value) {
  Json::object_t& members = object.get_ref<Json::object_t&>();
  static_cast<Json::object_t::Container&>(members).emplace_back(std::move(key), std::move(value));
}

std::string OutputColumn::header() const {
  return kind == ColumnKind::Number && !unit.empty() ? path + " [" + unit + "]" : path;
}

std::vector<std::string> csv_header(const std::vector<OutputColumn>& columns) {
  std::vector<std::string> names;
  for (const OutputColumn& column : columns) names.push_back(column.header());
  return names;
}

std::string json_text(const Json& results, const Json& units) {
  return json_document(results, std::nullopt, units).dump(2) + "\n";
}

std::string json_line(const Json& results, const Json& error, const Json& units) {
  return json_document(results, error, units).dump() + "\n";
}

Json column_units(const std::vector<OutputColumn>& columns) {
  Json units = Json::object();
  for (const OutputColumn& column : columns) {
    if (column.kind == ColumnKind::Text) continue;
    const std::vector<std::string_view> keys = asciitext::split(column.path, '.');
    Json* at = &units;
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
      const std::string key(keys[i]);
      if (!at->contains(key)) (*at)[key] = Json::object();
      at = &(*at)[key];
    }
    (*at)[std::string(keys.back())] = column.kind == ColumnKind::Integer ? "-" : column.unit;
  }
  return units;
}

std::vector<std::string> csv_values(const Json& results, const std::vector<OutputColumn>& columns) {
  std::vector<std::string> values;
  for (const OutputColumn& column : columns) values.push_back(csv_field(value_at(results, column.path), column.kind));
  return values;
}

std::vector<double> csv_numbers(const Json& results, const std::vector<OutputColumn>& columns) {
  std::vector<double> numbers;
  numbers.reserve(columns.size());
  for (const OutputColumn& column : columns) {
    const Json value = value_at(results, column.path);
    numbers.push_back(value.is_number() ? value.get<double>() : std::nan(""));
  }
  return numbers;
}

std::string csv_text(const Json& results, const std::vector<OutputColumn>& columns) {
  return csv::csv_record(csv_header(columns)) + csv::csv_record(csv_values(results, columns));
}

}  // namespace wingdiv
