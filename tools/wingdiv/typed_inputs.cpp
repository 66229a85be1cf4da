#include "tools/wingdiv/typed_inputs.h"

#include <algorithm>
#include <cmath>

#include "common/numtext/numtext.h"
#include "common/units/unit_text.h"
#include "common/units/usual_range.h"
#include "orvanta/model/aircraft_classes.h"
#include "tools/wingdiv/single_quoted.h"

namespace wingdiv {
namespace {

std::string class_list() {
  std::string names;
  for (const orvanta::ClassCorrection& c : orvanta::get_class_corrections()) {
    names += (names.empty() ? "" : ", ") + std::string("\"") + c.name + "\"";
  }
  return names;
}

void require_known_class(const InputKey& key, std::string_view typed) {
  if (orvanta::find_class_correction(typed)) return;
  throw ValueProblem(key.key + ": unknown class " + single_quoted(typed) + "; the classes are " + class_list());
}

// The number as typed in the key's unit, checked.
std::string number_in_key_unit(const InputKey& key, std::string_view typed) {
  const units::UnitText converted = units::to_base_unit_text(*key.unit, typed);
  if (!converted.ok()) throw ValueProblem(converted.error);
  const auto value = numtext::parse_number(converted.text, /*allow_nonfinite=*/true);
  if (!value) throw ValueProblem(key.key + ": " + single_quoted(typed) + " is not a number");
  if (!std::isfinite(*value)) throw ValueProblem(key.key + ": " + single_quoted(typed) + " is not a finite number");
  return converted.text;
}

// The field's unit differs from the key's for G of the Galerkin wing only.
std::string in_field_unit(const InputKey& key, const std::string& number) {
  if (key.unit->base_unit == key.field_unit) return number;
  const units::KeyUnit field{key.field, key.unit->dimension, key.field_unit, std::nullopt};
  return units::to_base_unit_text(field, number + std::string(key.unit->base_unit)).text;
}

void add_field(CollectedInputs& collected, const InputKey& key, std::string_view typed) {
  collected.fields[key.field] = field_text(key, typed, &collected.warnings);
}

void add_case_inputs(CollectedInputs& collected, const std::vector<InputKey>& keys, const CaseSource& source,
                     const std::vector<std::string>& window_only) {
  for (const auto& [name, text] : source.file.inputs) {
    if (std::find(window_only.begin(), window_only.end(), name) != window_only.end()) continue;
    const InputKey* key = find_key(keys, name);
    if (!key) {
      collected.warnings.push_back("case file " + single_quoted(source.name) + ": unknown key " + single_quoted(name) +
                                   " ignored");
      continue;
    }
    try {
      add_field(collected, *key, text);
    } catch (const ValueProblem& problem) {
      throw ValueProblem("case file " + single_quoted(source.name) + ": " + problem.what());
    }
  }
}

// A field typed twice would silently keep one of the two values.
void require_once(const std::vector<Assignment>& assignments, const std::vector<InputKey>& keys) {
  for (std::size_t i = 0; i < assignments.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (find_key(keys, assignments[i].key)->field != find_key(keys, assignments[j].key)->field) continue;
      if (assignments[i].key == assignments[j].key) throw UsageProblem(assignments[i].key + " is given twice");
      throw UsageProblem(assignments[j].key + " and " + assignments[i].key + " set the same input");
    }
  }
}

}  // namespace

Assignment split_assignment(const std::string& argument) {
  const auto eq = argument.find('=');
  if (eq == std::string::npos || eq == 0) throw UsageProblem("malformed argument " + single_quoted(argument));
  return {argument.substr(0, eq), argument.substr(eq + 1)};
}

std::string field_text(const InputKey& key, std::string_view typed, std::vector<std::string>* warnings) {
  if (!key.unit) {
    if (key.key == "aircraft_class") require_known_class(key, typed);
    return std::string(typed);
  }
  const std::string number = number_in_key_unit(key, typed);
  if (warnings) {
    if (auto warning = units::plausibility_warning(*key.unit, *numtext::parse_number(number))) {
      warnings->push_back(*warning);
    }
  }
  // A converted text is written as the shortest text of its double: the same
  // number, read back exactly, without the moved exponent ("27.69e0").
  const std::string text = in_field_unit(key, number);
  if (text == typed) return text;
  return numtext::plain(*numtext::parse_number(text));
}

CollectedInputs collect_inputs(const std::vector<InputKey>& keys, const std::optional<CaseSource>& case_source,
                               const std::vector<Assignment>& assignments,
                               const std::vector<std::string>& window_only) {
  for (const Assignment& a : assignments) {
    if (!find_key(keys, a.key)) throw UsageProblem("unknown key " + single_quoted(a.key));
  }
  require_once(assignments, keys);
  CollectedInputs collected;
  if (case_source) add_case_inputs(collected, keys, *case_source, window_only);
  for (const Assignment& a : assignments) add_field(collected, *find_key(keys, a.key), a.value);
  return collected;
}

}  // namespace wingdiv
