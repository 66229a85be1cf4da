/*
 * Flattens each model's results record into an ordered key and value list. Each result_fields
 * overload interleaves the groups shared through CommonResults (class, planform, stiffness,
 * divergence, mass) with the model's own keys. The listing order therefore differs by model, while
 * each shared group keeps its internal order. require_finite_fields scans such a list, and
 * geometry_fields lists the scalars of the two geometry records.
 */
#include "orvanta/model/result_fields.h"

#include <cmath>

#include "orvanta/model/checked_math.h"

namespace orvanta {
namespace {

using Fields = std::vector<ResultField>;

// Room for every model's fields, so the list is allocated once.
Fields empty_fields() {
  Fields f;
  // The torsion box gives the longest list: 1 + 3 + 4 + 6 + 7 + 4 + 8 + 2 + 2 = 37 entries. The
  // other models give 27, 33 and 30, so 48 is never exceeded.
  f.reserve(48);
  return f;
}

void append_class(Fields& f, const CommonResults& r) {
  f.insert(f.end(), {{"gamma", r.gamma}, {"gamma_range", r.gamma_range}, {"Lt_note", r.Lt_note}});
}

void append_planform(Fields& f, const CommonResults& r) {
  f.insert(f.end(), {{"alpha_rad", r.alpha_rad},
                     {"dCz_dalpha", r.dCz_dalpha},
                     {"half_span", r.half_span},
                     {"k", r.k},
                     {"y_char", r.y_char},
                     {"l_char", r.l_char}});
}

void append_stiffness(Fields& f, const CommonResults& r) {
  f.insert(f.end(), {{"J_coeff", r.J_coeff},
                     {"integral_value", r.integral_value},
                     {"C_theta_theta", r.C_theta_theta},
                     {"C_theta_theta_corr", r.C_theta_theta_corr}});
}

void append_divergence(Fields& f, const CommonResults& r) {
  f.insert(f.end(), {{"Lt_ref", r.Lt_ref},
                     {"Lt_eff", r.Lt_eff},
                     {"el", r.el},
                     {"denominator", r.denominator},
                     {"V_div", r.V_div},
                     {"V_div_kmh", r.V_div_kmh},
                     {"V_div_corr", r.V_div_corr},
                     {"V_div_corr_kmh", r.V_div_corr_kmh}});
}

void append_mass(Fields& f, const CommonResults& r) {
  f.insert(f.end(), {{"volume_total", r.volume_total}, {"mass_wing", r.mass_wing}});
}

}  // namespace

std::vector<ResultField> result_fields(const TorsionBoxResults& r) {
  Fields f = empty_fields();
  // aircraft_class appears only in the torsion box listing, ahead of the class group.
  f.push_back({"aircraft_class", r.aircraft_class});
  append_class(f, r);
  f.insert(f.end(), {{"x_front", r.x_front},
                     {"x_rear", r.x_rear},
                     {"box_ratio", r.box_ratio},
                     {"delta_linear_coeff", r.delta_linear_coeff}});
  append_planform(f, r);
  f.insert(f.end(), {{"l_box_char", r.l_box_char},
                     {"h_char", r.h_char},
                     {"A_box_char", r.A_box_char},
                     {"delta_char", r.delta_char},
                     {"J_char", r.J_char},
                     {"z0", r.z0},
                     {"z1", r.z1}});
  append_stiffness(f, r);
  append_divergence(f, r);
  // vol_coeff and integral_l_dy sit between the divergence and mass groups.
  f.insert(f.end(), {{"vol_coeff", r.vol_coeff}, {"integral_l_dy", r.integral_l_dy}});
  append_mass(f, r);
  return f;
}

std::vector<ResultField> result_fields(const SolidRectResults& r) {
  Fields f = empty_fields();
  append_class(f, r);
  append_planform(f, r);
  f.insert(f.end(), {{"h_char", r.h_char}, {"rect_factor", r.rect_factor}, {"J_char", r.J_char}});
  append_stiffness(f, r);
  append_divergence(f, r);
  // The solid models list int_l2 where the box models list integral_l_dy.
  f.push_back({"int_l2", r.int_l2});
  append_mass(f, r);
  return f;
}

std::vector<ResultField> result_fields(const FullNacaResults& r) {
  Fields f = empty_fields();
  append_class(f, r);
  f.insert(f.end(), {{"Abar", r.Abar},
                     {"h_rel", r.h_rel},
                     {"b_eff_rel", r.b_eff_rel},
                     {"solid_ratio", r.solid_ratio},
                     {"rect_factor", r.rect_factor}});
  append_planform(f, r);
  f.insert(f.end(), {{"A_char", r.A_char}, {"h_char", r.h_char}, {"b_eff_char", r.b_eff_char}, {"J_char", r.J_char}});
  append_stiffness(f, r);
  append_divergence(f, r);
  f.push_back({"int_l2", r.int_l2});
  append_mass(f, r);
  return f;
}

std::vector<ResultField> result_fields(const NacaBoxResults& r) {
  Fields f = empty_fields();
  append_class(f, r);
  f.insert(f.end(), {{"delta_coeff", r.delta_coeff}, {"box_ratio", r.box_ratio}});
  append_planform(f, r);
  f.insert(f.end(), {{"l_box_char", r.l_box_char}, {"h_char", r.h_char}, {"J_char", r.J_char}});
  append_stiffness(f, r);
  append_divergence(f, r);
  f.push_back({"integral_l_dy", r.integral_l_dy});
  append_mass(f, r);
  // skin_coeff is the only key placed after the mass group.
  f.push_back({"skin_coeff", r.skin_coeff});
  return f;
}

void require_finite_fields(const std::vector<ResultField>& fields) {
  for (const ResultField& field : fields) {
    // Text entries are skipped. Numbers are checked in list order, so the key reported is the
    // earliest non-finite one, and finite numbers never reach require_finite.
    const double* number = std::get_if<double>(&field.value);
    if (number && !std::isfinite(*number)) require_finite(*number, field.key);
  }
}

std::vector<ResultField> geometry_fields(const ProfileGeometry& g) {
  return {{"Abar", g.Abar}, {"L_upper", g.L_upper}, {"L_lower", g.L_lower},
          {"L_le", g.L_le}, {"L_te", g.L_te},       {"h_rel", g.h_rel}};
}

std::vector<ResultField> geometry_fields(const SegmentGeometry& g) {
  return {{"x_front", g.x_front}, {"x_rear", g.x_rear},   {"Abar", g.Abar},     {"L_upper", g.L_upper},
          {"L_lower", g.L_lower}, {"h_front", g.h_front}, {"h_rear", g.h_rear}, {"h_rel", g.h_rel}};
}

}  // namespace orvanta
