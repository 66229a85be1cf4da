#pragma once
// Dimensions of the typed quantities and the units a value may carry.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace units {

enum class Dimension { Number, Length, Pressure, Density, Speed };

// A unit as a multiple of the SI unit of its dimension:
// SI value = typed value * 10^decimal_exponent / divisor.
struct Unit {
  std::string_view symbol;
  Dimension dimension;
  int decimal_exponent;
  double divisor;  // 1 for every unit but km/h (3600 s per hour)
};

// Every unit a value may carry, in the order messages list them.
const std::vector<Unit>& known_units();

std::optional<Unit> find_unit(std::string_view symbol);

// "a length", "a modulus or pressure", ...: the quantity as messages name it
// (a catalog's msgid; language::text() gives it in the chosen language).
std::string_view dimension_name(Dimension dimension);

// The units of one dimension as messages list them: "Pa, kPa, MPa, GPa, N/m2".
std::string unit_list(Dimension dimension);

}  // namespace units
