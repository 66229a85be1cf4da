#include "tools/wingdiv/typed_inputs.h"

#include <algorithm>

#include "common/units/unit_text.h"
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
  throw ValueProblem(key.key + ": unknown class " + single_quoted(typed) + "; the classes are " + class_list(),
                     key.key);
}

// A field typed twice would silently keep one of the two values.
void require_once(const std::vector<Assignment>& assignments, const std::vector<InputKey>& keys) {
  for (std::size_t i = 0; i < assignments.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (find_key(keys, assignments[i].key)->field != find_key(keys, assignments[j].key)->field) continue;
      if (assignments[i].key == assignments[j].key) {
        throw UsageProblem(assignments[i].key + " is given twice", assignments[i].key);
      }
      throw UsageProblem(assignments[j].key + " and " + assignments[i].key + " set the same input", assignments[i].key);
    }
  }
}

}  // namespace

void require_known_keys(const std::vector<InputKey>& keys, const std::vector<Assignment>& assignments) {
  for (const Assignment& a : assignments) {
    if (!find_key(keys, a.key)) throw UsageProblem("unknown key " + single_quoted(a.key), a.key);
  }
  require_once(assignments, keys);
}

Assignment split_assignment(const std::string& argument) {
  const auto eq = argument.find('=');
  if (eq == std::string::npos || eq == 0) throw UsageProblem("malformed argument " + single_quoted(argument));
  return {argument.substr(0, eq), argument.substr(eq + 1)};
}

std::string field_text(const InputKey& key, std::string_view typed) {
  if (!key.unit) {
    if (key.key == "aircraft_class") require_known_class(key, typed);
    return std::string(typed);
  }
  const units::UnitText text = units::field_number_text(*key.unit, typed, key.field_unit);
  if (!text.ok()) throw ValueProblem(text.error, key.key);
  return text.text;
}

CollectedInputs collect_inputs(const std::vector<InputKey>& keys, const std::optional<CaseSource>& case_source,
                               const std::vector<Assignment>& assignments,
                               const std::vector<std::string>& window_only) {
  require_known_keys(keys, assignments);
  CollectedInputs collected;
  if (case_source) {
    for (const auto& [field, text] : case_source->fields) {
      if (std::find(window_only.begin(), window_only.end(), field) == window_only.end()) collected.fields[field] = text;
    }
  }
  for (const Assignment& a : assignments) {
    const InputKey& key = *find_key(keys, a.key);
    collected.fields[key.field] = field_text(key, a.value);
  }
  return collected;
}

}  // namespace wingdiv
