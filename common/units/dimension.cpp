#include "common/units/dimension.h"

#include "common/language/language.h"

namespace units {

const std::vector<Unit>& known_units() {
  static const std::vector<Unit> table = {
      {"m", Dimension::Length, 0, 1.0},      {"cm", Dimension::Length, -2, 1.0},
      {"mm", Dimension::Length, -3, 1.0},    {"Pa", Dimension::Pressure, 0, 1.0},
      {"kPa", Dimension::Pressure, 3, 1.0},  {"MPa", Dimension::Pressure, 6, 1.0},
      {"GPa", Dimension::Pressure, 9, 1.0},  {"N/m2", Dimension::Pressure, 0, 1.0},
      {"kg/m3", Dimension::Density, 0, 1.0}, {"g/cm3", Dimension::Density, 3, 1.0},
      {"m/s", Dimension::Speed, 0, 1.0},     {"km/h", Dimension::Speed, 3, 3600.0},
  };
  return table;
}

std::optional<Unit> find_unit(std::string_view symbol) {
  for (const Unit& unit : known_units()) {
    if (unit.symbol == symbol) return unit;
  }
  return std::nullopt;
}

std::string_view dimension_name(Dimension dimension) {
  switch (dimension) {
    case Dimension::Number: return language::mark("a plain number");
    case Dimension::Length: return language::mark("a length");
    case Dimension::Pressure: return language::mark("a modulus or pressure");
    case Dimension::Density: return language::mark("a density");
    case Dimension::Speed: return language::mark("a speed");
  }
  return language::mark("a plain number");
}

std::string unit_list(Dimension dimension) {
  std::string list;
  for (const Unit& unit : known_units()) {
    if (unit.dimension != dimension) continue;
    if (!list.empty()) list += ", ";
    list += unit.symbol;
  }
  return list;
}

}  // namespace units
