#include "quellis/solver/parameter_units.h"

#include "common/units/usual_range.h"

namespace quellis {

using units::Dimension;

const std::vector<units::KeyUnit>& parameter_units() {
  static const std::vector<units::KeyUnit> table = {
      {"L", Dimension::Length, "m", units::usual::span_or_chord},
      {"Cr", Dimension::Length, "m", units::usual::span_or_chord},
      {"Ct", Dimension::Length, "m", units::usual::span_or_chord},
      {"x_front", Dimension::Number, ""},
      {"x_rear", Dimension::Number, ""},
      {"h_rel", Dimension::Number, "", units::usual::relative_height},
      {"t", Dimension::Length, "m", units::usual::wall_thickness},
      {"G_GPa", Dimension::Pressure, "GPa", units::usual::shear_modulus},
      {"ag", Dimension::Number, "", units::usual::lift_slope},  // per radian
      {"e", Dimension::Number, ""},
      {"rho", Dimension::Density, "kg/m3", units::usual::air_density},
      {"alpha_deg", Dimension::Number, "", units::usual::angle_of_attack},  // degrees, named by the key
      {"Cmac", Dimension::Number, "", units::usual::moment_coefficient},
      {"M", Dimension::Number, ""},
      {"V_max", Dimension::Speed, "m/s"},
      {"graphs", Dimension::Number, ""},
  };
  return table;
}

const units::KeyUnit* find_parameter_unit(std::string_view key) { return units::find_key_unit(parameter_units(), key); }

}  // namespace quellis
