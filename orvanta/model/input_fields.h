#pragma once
// The input keys of each model in reading order, with their default texts.
#include <optional>
#include <string_view>
#include <vector>

#include "orvanta/model/model_kind.h"

namespace orvanta {

inline constexpr std::string_view default_aircraft_class = "GA avion (Cessna 172)";
inline constexpr std::string_view default_naca_family = "NACA 4";
inline constexpr std::string_view default_naca_code = "2412";

struct InputField {
  std::string_view key;
  std::string_view default_text;  // entry text, or the default selection for a text key
  bool is_text;                   // aircraft_class, naca_family, naca_code
};

// Every key the model reads, numbers first in entry order, then the selections.
const std::vector<InputField>& input_fields(ModelKind kind);

std::optional<InputField> find_input_field(ModelKind kind, std::string_view key);

}  // namespace orvanta
