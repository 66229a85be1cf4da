#include "tools/wingdiv/compare_calculation.h"

#include <string>

#include "orvanta/model/input_fields.h"
#include "tools/wingdiv/wing_arguments.h"

namespace wingdiv {
namespace {

std::string take(FieldTexts& typed, const std::string& key, std::string_view fallback) {
  const auto found = typed.find(key);
  if (found == typed.end()) return std::string(fallback);
  std::string text = found->second;
  typed.erase(found);
  return text;
}

}  // namespace

comparison::MethodComparison compute_comparison(FieldTexts typed) {
  const std::string eta =
      take(typed, "eta", orvanta::find_input_field(orvanta::ModelKind::TorsionBox, "eta")->default_text);
  const std::string aircraft_class = take(typed, "aircraft_class", orvanta::default_aircraft_class);
  return comparison::compare_methods(read_wing(typed), eta, aircraft_class);
}

}  // namespace wingdiv
