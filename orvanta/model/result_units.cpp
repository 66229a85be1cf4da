#include "orvanta/model/result_units.h"

#include <array>
#include <utility>

namespace orvanta {
namespace {

using KeyUnit = std::pair<std::string_view, std::string_view>;

// Keys whose unit is the same in every model that has them.
constexpr std::array<KeyUnit, 49> common_units = {{
    {"S", "m2"},
    {"gamma", "-"},
    {"alpha_rad", "rad"},
    {"dCz_dalpha", "1/rad"},
    {"half_span", "m"},
    {"k", "-"},  // metres of chord per metre of span
    {"y_char", "m"},
    {"l_char", "m"},
    {"C_theta_theta", "N*m/rad"},
    {"C_theta_theta_corr", "N*m/rad"},
    {"Lt_ref", "m"},
    {"Lt_eff", "m"},
    {"el", "m"},
    {"denominator", "kg/rad"},
    {"V_div", "m/s"},
    {"V_div_kmh", "km/h"},
    {"V_div_corr", "m/s"},
    {"V_div_corr_kmh", "km/h"},
    {"volume_total", "m3"},
    {"mass_wing", "kg"},
    // torsion boxes
    {"x_front", "-"},
    {"x_rear", "-"},
    {"box_ratio", "-"},
    {"delta_linear_coeff", "1/m"},
    {"delta_coeff", "1/m"},
    {"l_box_char", "m"},
    {"h_char", "m"},
    {"A_box_char", "m2"},
    {"delta_char", "-"},
    {"J_char", "m4"},
    {"z0", "m"},
    {"z1", "m"},
    {"vol_coeff", "m"},
    {"skin_coeff", "m"},
    {"integral_l_dy", "m2"},
    // solid sections
    {"rect_factor", "-"},
    {"int_l2", "m3"},
    {"Abar", "-"},
    {"h_rel", "-"},
    {"b_eff_rel", "-"},
    {"solid_ratio", "-"},
    {"A_char", "m2"},
    {"b_eff_char", "m"},
    // the unit-chord profile and cell: lengths over the chord
    {"L_upper", "-"},
    {"L_lower", "-"},
    {"L_le", "-"},
    {"L_te", "-"},
    {"h_front", "-"},
    {"h_rear", "-"},
}};

// J(y) = J_coeff * l(y)^3 in the thin-walled models, J_coeff * l(y)^4 in the
// solid ones; the stiffness integral follows: dy / l^3 or dy / J.
bool thin_walled(ModelKind kind) { return kind == ModelKind::TorsionBox || kind == ModelKind::NacaBox; }

}  // namespace

std::string_view result_unit(ModelKind kind, std::string_view key) {
  if (key == "J_coeff") return thin_walled(kind) ? "m" : "-";
  if (key == "integral_value") return thin_walled(kind) ? "1/m2" : "1/m3";
  for (const auto& [name, unit] : common_units) {
    if (name == key) return unit;
  }
  return {};
}

}  // namespace orvanta
