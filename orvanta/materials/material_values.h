#pragma once
// Reading a material's properties: a value by label as a real, the modulus
// and strength the stress-strain diagram is drawn from, and value texts.
#include <optional>
#include <string>
#include <string_view>

#include "orvanta/materials/material_table.h"

namespace orvanta {

bool has_property(const MaterialProperties& properties, std::string_view label);

// The value of `label` when present and convertible to a real (a number, or
// a text that reads as one).
std::optional<double> property_real(const MaterialProperties& properties, std::string_view label);

// "E [GPa]", else "E1 [GPa]": the first present and convertible.
std::optional<double> get_modulus_gpa(const MaterialProperties& properties);

// "σ_u [MPa]", else "σ_t [MPa]", else "σ_y [MPa]": the first present and convertible.
std::optional<double> get_strength_mpa(const MaterialProperties& properties);

// A real as its plain number text ("28.0"), an integer without a decimal
// point ("2780"), a text unchanged.
std::string property_value_text(const PropertyValue& value);

}  // namespace orvanta
