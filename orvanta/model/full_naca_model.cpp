#include "orvanta/model/full_naca_model.h"

#include <algorithm>
#include <string>

#include "orvanta/model/checked_math.h"
#include "orvanta/model/input_error.h"
#include "orvanta/model/naca_designation.h"
#include "orvanta/model/result_fields.h"
#include "orvanta/model/saint_venant.h"
#include "orvanta/model/section_core.h"

namespace orvanta {
namespace {

void require_thickness(const ProfileGeometry& geom) {
  if (!(geom.h_rel > 0)) throw InputError(std::string(zero_thickness_message));
}

// Rectangle of the profile's area and overall height, at unit chord.
void fill_equivalent_rectangle(FullNacaResults& r) {
  r.Abar = r.geom.Abar;
  r.h_rel = r.geom.h_rel;
  r.b_eff_rel = checked_divide(r.Abar, r.h_rel, "b_eff_rel");
  const double long_side = std::max(r.b_eff_rel, r.h_rel);
  const double short_side = std::min(r.b_eff_rel, r.h_rel);
  r.solid_ratio = checked_divide(short_side, long_side, "b/a");
  r.rect_factor = saint_venant_factor(r.solid_ratio);
  r.J_coeff = long_side * short_side * short_side * short_side * r.rect_factor;
}

// The equivalent rectangle scaled to the characteristic chord.
void fill_characteristic_section(FullNacaResults& r) {
  const double l2 = r.l_char * r.l_char;
  r.A_char = r.Abar * l2;
  r.h_char = r.h_rel * r.l_char;
  r.b_eff_char = r.b_eff_rel * r.l_char;
  r.J_char = r.J_coeff * l2 * l2;
}

}  // namespace

void validate_full_naca(const Inputs& in) {
  require_positive(in, {"S", "b", "ls", "ln", "G", "rho_m", "rho", "eta", "e_rel", "alpha_deg"});
  require_no_widening(in);
  validate_naca_designation(in);
}

FullNacaResults compute_full_naca(const Inputs& in) {
  validate_full_naca(in);
  const ClassCorrection& correction = look_up_class(in);
  FullNacaResults r;
  require_naca_thickness(in);
  r.geom = profile_geometry(in.text("naca_family"), in.text("naca_code"));
  require_thickness(r.geom);
  fill_equivalent_rectangle(r);
  fill_class_and_planform(r, in, correction);
  require_positive_char_chord(r.l_char);
  fill_characteristic_section(r);
  r.integral_value = solid_stiffness_integral(r.y_char, r.J_coeff, in.number("ls"), r.l_char);
  r.C_theta_theta = checked_divide(in.number("G"), r.integral_value, "Cthetatheta");
  fill_divergence(r, in, CorrectionForm::DivideByGamma);
  r.int_l2 = integral_l2_dy(in.number("ls"), r.k, r.half_span);
  r.volume_total = 2.0 * r.Abar * r.int_l2;
  r.mass_wing = in.number("rho_m") * r.volume_total;
  require_finite_fields(result_fields(r));
  return r;
}

}  // namespace orvanta
