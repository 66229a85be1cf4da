#include "orvanta/model/input_units.h"

#include "common/units/usual_range.h"

namespace orvanta {

using units::Dimension;

const std::vector<units::KeyUnit>& input_units() {
  static const std::vector<units::KeyUnit> table = {
      {"b", Dimension::Length, "m", units::usual::span_or_chord},
      {"ls", Dimension::Length, "m", units::usual::span_or_chord},
      {"ln", Dimension::Length, "m", units::usual::span_or_chord},
      {"eta", Dimension::Number, ""},
      {"kh", Dimension::Number, "", units::usual::relative_height},
      {"x_front", Dimension::Number, ""},
      {"x_rear", Dimension::Number, ""},
      {"G", Dimension::Pressure, "Pa", units::usual::shear_modulus},
      {"rho_m", Dimension::Density, "kg/m3", units::usual::material_density},
      {"t1", Dimension::Length, "m", units::usual::wall_thickness},
      {"t2", Dimension::Length, "m", units::usual::wall_thickness},
      {"t3", Dimension::Length, "m", units::usual::wall_thickness},
      {"t4", Dimension::Length, "m", units::usual::wall_thickness},
      {"cz", Dimension::Number, ""},
      {"alpha_deg", Dimension::Number, "", units::usual::angle_of_attack},  // degrees, named by the key
      {"e_rel", Dimension::Number, ""},
      {"rho", Dimension::Density, "kg/m3", units::usual::air_density},
  };
  return table;
}

const units::KeyUnit* find_input_unit(std::string_view key) { return units::find_key_unit(input_units(), key); }

}  // namespace orvanta
