#include "tools/wingdiv/section_output.h"

#include <array>
#include <cmath>

#include <nlohmann/json.hpp>

#include "common/numtext/numtext.h"
#include "orvanta/model/read_inputs.h"
#include "orvanta/model/result_fields.h"
#include "orvanta/model/result_units.h"
#include "tools/wingdiv/input_keys.h"
#include "tools/wingdiv/json_numbers.h"

namespace wingdiv {
namespace {

using orvanta::ResultField;

std::string field_value_text(const orvanta::ResultValue& value) {
  if (const double* number = std::get_if<double>(&value)) {
    return std::isfinite(*number) ? numtext::plain(*number) : "—";
  }
  return std::string(std::get<std::string_view>(value));
}

Json field_json(const orvanta::ResultValue& value) {
  if (const double* number = std::get_if<double>(&value)) return number_or_null(*number);
  return std::string(std::get<std::string_view>(value));
}

std::vector<ResultField> input_fields_of(const orvanta::Inputs& inputs) {
  std::vector<ResultField> fields;
  fields.reserve(inputs.size());
  for (const auto& [key, value] : inputs) {
    fields.push_back({key, std::visit([](const auto& v) { return orvanta::ResultValue(v); }, value)});
  }
  return fields;
}

std::vector<ResultField> geometry_of(const orvanta::TorsionBoxResults&) { return {}; }
std::vector<ResultField> geometry_of(const orvanta::SolidRectResults&) { return {}; }
std::vector<ResultField> geometry_of(const orvanta::FullNacaResults& r) { return orvanta::geometry_fields(r.geom); }
std::vector<ResultField> geometry_of(const orvanta::NacaBoxResults& r) { return orvanta::geometry_fields(r.geom); }

void append_lines(std::string& out, std::string_view prefix, const std::vector<ResultField>& fields) {
  for (const ResultField& field : fields) {
    out += std::string(prefix) + std::string(field.key) + " = " + field_value_text(field.value) + "\n";
  }
}

void put_numbers(const std::vector<ResultField>& fields, double*& out) {
  for (const ResultField& field : fields) {
    if (const double* number = std::get_if<double>(&field.value)) *out++ = *number;
  }
}

std::vector<OutputColumn> number_columns(orvanta::ModelKind kind) {
  std::vector<OutputColumn> columns = section_columns(kind);
  std::erase_if(columns, [](const OutputColumn& column) { return column.kind == ColumnKind::Text; });
  return columns;
}

// A record's keys are distinct, so each is appended without a search.
void append_fields(Json& object, const std::vector<ResultField>& fields) {
  object.get_ref<Json::object_t&>().reserve(object.size() + fields.size());
  for (const ResultField& field : fields) append_new_member(object, std::string(field.key), field_json(field.value));
}

Json object_of(const std::vector<ResultField>& fields) {
  Json object = Json::object();
  append_fields(object, fields);
  return object;
}

std::string input_unit(orvanta::ModelKind kind, std::string_view key) {
  if (key == "S") return std::string(orvanta::result_unit(kind, "S"));
  const std::vector<InputKey> keys = section_keys(kind);
  const InputKey* found = find_key(keys, key);
  return found && found->unit ? found->unit_shown : std::string();
}

OutputColumn column_of(const std::string& prefix, const ResultField& field, const std::string& unit) {
  if (std::holds_alternative<std::string_view>(field.value))
    return {prefix + std::string(field.key), ColumnKind::Text, ""};
  return {prefix + std::string(field.key), ColumnKind::Number, unit};
}

// A record of the model's kind: its keys and their kinds, whatever its values.
orvanta::AnyResults record_of(orvanta::ModelKind kind) {
  switch (kind) {
    case orvanta::ModelKind::TorsionBox: return orvanta::TorsionBoxResults{};
    case orvanta::ModelKind::SolidRect: return orvanta::SolidRectResults{};
    case orvanta::ModelKind::FullNaca: return orvanta::FullNacaResults{};
    case orvanta::ModelKind::NacaBox: return orvanta::NacaBoxResults{};
  }
  return orvanta::TorsionBoxResults{};
}

std::vector<OutputColumn> model_columns(orvanta::ModelKind kind) {
  std::vector<OutputColumn> columns;
  const orvanta::Inputs defaults = orvanta::read_inputs(kind, orvanta::field_texts(kind));
  for (const ResultField& field : input_fields_of(defaults)) {
    columns.push_back(column_of("inputs.", field, input_unit(kind, field.key)));
  }
  std::visit(
      [&](const auto& r) {
        for (const ResultField& field : orvanta::result_fields(r)) {
          columns.push_back(column_of("", field, std::string(orvanta::result_unit(kind, field.key))));
        }
        for (const ResultField& field : geometry_of(r)) {
          columns.push_back(column_of("geom.", field, std::string(orvanta::result_unit(kind, field.key))));
        }
      },
      record_of(kind));
  return columns;
}

}  // namespace

const std::vector<OutputColumn>& section_columns(orvanta::ModelKind kind) {
  static const std::array<std::vector<OutputColumn>, 4> columns = {
      model_columns(orvanta::ModelKind::TorsionBox), model_columns(orvanta::ModelKind::SolidRect),
      model_columns(orvanta::ModelKind::FullNaca), model_columns(orvanta::ModelKind::NacaBox)};
  return columns.at(static_cast<std::size_t>(kind));
}

const std::vector<OutputColumn>& section_number_columns(orvanta::ModelKind kind) {
  static const std::array<std::vector<OutputColumn>, 4> columns = {
      number_columns(orvanta::ModelKind::TorsionBox), number_columns(orvanta::ModelKind::SolidRect),
      number_columns(orvanta::ModelKind::FullNaca), number_columns(orvanta::ModelKind::NacaBox)};
  return columns.at(static_cast<std::size_t>(kind));
}

// The fields in the order of model_columns(), a text column being a text field.
void section_numbers(const orvanta::AnyResults& results, double* out) {
  std::visit(
      [&out](const auto& r) {
        for (const auto& [key, value] : r.inputs) {
          if (const double* number = std::get_if<double>(&value)) *out++ = *number;
        }
        put_numbers(orvanta::result_fields(r), out);
        put_numbers(geometry_of(r), out);
      },
      results);
}

Json section_document(const orvanta::AnyResults& results) {
  return std::visit(
      [](const auto& r) {
        Json json = Json::object();
        append_new_member(json, "inputs", object_of(input_fields_of(r.inputs)));
        append_fields(json, orvanta::result_fields(r));
        const auto geometry = geometry_of(r);
        if (!geometry.empty()) append_new_member(json, "geom", object_of(geometry));
        return json;
      },
      results);
}

const Json& section_units(orvanta::ModelKind kind) {
  static const std::array<Json, 4> units = {column_units(section_columns(orvanta::ModelKind::TorsionBox)),
                                            column_units(section_columns(orvanta::ModelKind::SolidRect)),
                                            column_units(section_columns(orvanta::ModelKind::FullNaca)),
                                            column_units(section_columns(orvanta::ModelKind::NacaBox))};
  return units.at(static_cast<std::size_t>(kind));
}

std::string section_results_text(const orvanta::AnyResults& results) {
  return std::visit(
      [](const auto& r) {
        std::string out;
        append_lines(out, "inputs.", input_fields_of(r.inputs));
        append_lines(out, "", orvanta::result_fields(r));
        append_lines(out, "geom.", geometry_of(r));
        return out;
      },
      results);
}

std::string section_results_json(orvanta::ModelKind kind, const orvanta::AnyResults& results) {
  return json_text(section_document(results), section_units(kind));
}

std::string section_results_csv(orvanta::ModelKind kind, const orvanta::AnyResults& results) {
  return csv_text(section_document(results), section_columns(kind));
}

}  // namespace wingdiv
