#include "tools/user_guide/input_tables.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "common/units/usual_range.h"
#include "orvanta/model/naca_code_map.h"
#include "orvanta/test_engine/stored_cases/case_library.h"
#include "quellis/solver/parameter_fields.h"
#include "quellis/solver/parameter_units.h"
#include "tools/user_guide/markdown_table.h"
#include "tools/wingdiv/input_keys.h"

namespace guide {
namespace {

using orvanta::ModelKind;

std::string usual_range_cell(const std::optional<units::KeyUnit>& unit) {
  if (!unit) return {};
  return units::usual_range_text(*unit).value_or("");
}

std::vector<const orvanta::StoredCase*> stored_cases() {
  std::vector<const orvanta::StoredCase*> cases;
  for (const orvanta::StoredCase& c : orvanta::get_test_cases()) cases.push_back(&c);
  for (const auto& [kind, extra] : orvanta::TEST_ENGINE_EXTRA_CASES) {
    for (const orvanta::StoredCase& c : extra) cases.push_back(&c);
  }
  return cases;
}

// "0.7 … 65" over the stored cases that hold the number; empty for none.
std::string stored_range_cell(const std::string& key) {
  std::vector<double> values;
  for (const orvanta::StoredCase* c : stored_cases()) {
    const auto value = c->value(key);
    if (value && !value->is_text()) values.push_back(value->real());
  }
  if (values.empty()) return {};
  const auto [low, high] = std::minmax_element(values.begin(), values.end());
  if (*low == *high) return units::compact_number(*low);
  return units::compact_number(*low) + " … " + units::compact_number(*high);
}

// The models that read the key: "all four" or their command-line names.
std::string models_cell(const std::string& key) {
  std::vector<std::string> names;
  for (ModelKind kind : orvanta::all_model_kinds) {
    if (wingdiv::find_key(wingdiv::section_keys(kind), key)) names.emplace_back(orvanta::model_cli_name(kind));
  }
  if (names.size() == orvanta::all_model_kinds.size()) return "all four";
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

// Every key of the four models once, in the order the models first read them.
std::vector<wingdiv::InputKey> all_section_keys() {
  std::vector<wingdiv::InputKey> keys;
  for (ModelKind kind : orvanta::all_model_kinds) {
    for (const wingdiv::InputKey& key : wingdiv::section_keys(kind)) {
      if (!wingdiv::find_key(keys, key.key)) keys.push_back(key);
    }
  }
  return keys;
}

}  // namespace

std::string section_input_table_markdown() {
  std::vector<MarkdownRow> rows;
  for (const wingdiv::InputKey& key : all_section_keys()) {
    rows.push_back({code_span(key.key), key.meaning, key.unit_shown, key.default_text, stored_range_cell(key.key),
                    usual_range_cell(key.unit), models_cell(key.key)});
  }
  return markdown_table(
      {{"Key"}, {"Meaning"}, {"Unit"}, {"Default"}, {"In the stored test cases"}, {"Usual range"}, {"Models"}}, rows);
}

std::string galerkin_input_table_markdown() {
  const std::vector<wingdiv::InputKey> keys = wingdiv::galerkin_keys();
  std::vector<MarkdownRow> rows;
  for (const quellis::ParameterField& field : quellis::parameter_fields()) {
    const wingdiv::InputKey* key = wingdiv::find_key(keys, field.key);
    const std::string meaning = key ? key->meaning : "the plots only (not read by `wingdiv`)";
    const units::KeyUnit* field_unit = quellis::find_parameter_unit(field.key);
    const std::string unit = key ? key->unit_shown : std::string(field_unit ? field_unit->base_unit : "");
    const std::string usual = key ? usual_range_cell(key->unit) : "";
    rows.push_back({code_span(field.key), field.label, meaning, unit, field.default_text, usual});
  }
  return markdown_table({{"Key"}, {"Field in Quellis"}, {"Meaning"}, {"Unit"}, {"Default"}, {"Usual range"}}, rows);
}

std::string naca_code_table_markdown() {
  std::vector<MarkdownRow> rows;
  for (const auto& [family, codes] : orvanta::naca_code_map()) {
    std::string offered;
    for (const std::string& code : codes) offered += (offered.empty() ? "" : ", ") + code_span(code);
    rows.push_back({code_span(family), offered});
  }
  return markdown_table({{"`naca_family`"}, {"`naca_code`"}}, rows);
}

}  // namespace guide
