#include "orvanta/test_engine/stored_cases/case_key_value.h"

#include "common/asciitext/trimmed.h"
#include "orvanta/model/input_error.h"

namespace orvanta {
namespace {

double planform_value(const StoredCase& test_case, std::string_view key) {
  const auto value = test_case.value(key);
  if (!value || !(value->is_integer() || value->is_real())) {
    throw InputError("Test primer '" + test_case.name + "' nema brojne vrednosti b, l_s i l_n.");
  }
  return value->real();
}

}  // namespace

CaseValue _test_engine_value(const StoredCase& test_case, const CaseEngineConfig& config, std::string_view key,
                             const SelectorText& selector_text) {
  if (key == "S") {
    // The stored S is never used: the surface follows the span and chords.
    return (planform_value(test_case, "ls") + planform_value(test_case, "ln")) * planform_value(test_case, "b") / 2.0;
  }
  if (auto value = test_case.value(key)) return *value;
  for (const auto& [name, value] : config.defaults) {
    if (name == key) return value;
  }
  if ((key == "naca_family" || key == "naca_code") && selector_text) {
    if (auto current = selector_text(key)) return *current;
  }
  return {};
}

std::string _test_engine_comment_text(const StoredCase& test_case, const CaseEngineConfig& config) {
  // Spaces, tabs and line ends only: a form feed or vertical tab at either end stays.
  return std::string(asciitext::trimmed(test_case.comment + "\n\n" + config.module_note, " \t\r\n"));
}

std::string _test_engine_class_name(const StoredCase& test_case) {
  for (const char* key : {"aircraft_class", "class"}) {
    if (auto value = test_case.value(key)) return value->text();
  }
  return test_case.name;
}

}  // namespace orvanta
