/*
 * Computes the solid rectangular section in this order: input checks, class and planform, the
 * Saint-Venant torsion coefficient, the stiffness integral up to the characteristic section,
 * divergence with the gamma correction, and then wing volume and mass. Every result field must be
 * finite before the record is returned.
 */
#include "orvanta/model/solid_rect_model.h"

#include <cmath>
#include <string>

#include "orvanta/model/checked_math.h"
#include "orvanta/model/input_error.h"
#include "orvanta/model/result_fields.h"
#include "orvanta/model/saint_venant.h"
#include "orvanta/model/section_core.h"

namespace orvanta {

void validate_solid_rect(const Inputs& in) {
  require_positive(in, {"S", "b", "ls", "ln", "kh", "G", "rho_m", "rho", "eta", "e_rel", "alpha_deg"});
  require_no_widening(in);
  // The negated comparison refuses a NaN kh as well as any kh of 1 or more.
  if (!(in.number("kh") < 1)) {
    throw InputError("Za puni pravougaoni presek pretpostavljeno je hbar < 1, tj. visina manja od tetive.", "kh");
  }
}

SolidRectResults compute_solid_rect(const Inputs& in) {
  validate_solid_rect(in);
  const ClassCorrection& correction = look_up_class(in);
  SolidRectResults r;
  fill_class_and_planform(r, in, correction);
  require_positive_char_chord(r.l_char);
  const double kh = in.number("kh");
  r.rect_factor = saint_venant_factor(kh);
  // J(y) = kh^3 * factor * l(y)^4, so kh = 0.1 gives a coefficient of 0.001 times the factor, and
  // that is why the integral uses l^4.
  r.J_coeff = kh * kh * kh * r.rect_factor;
  r.h_char = kh * r.l_char;
  r.J_char = r.J_coeff * std::pow(r.l_char, 4);
  r.integral_value = solid_stiffness_integral(r.y_char, r.J_coeff, in.number("ls"), r.l_char);
  r.C_theta_theta = checked_divide(in.number("G"), r.integral_value, "Cthetatheta");
  fill_divergence(r, in, CorrectionForm::DivideByGamma);
  r.int_l2 = integral_l2_dy(in.number("ls"), r.k, r.half_span);
  // The section area kh * l(y)^2 is integrated over one half-span and doubled for both halves.
  r.volume_total = 2.0 * kh * r.int_l2;
  r.mass_wing = in.number("rho_m") * r.volume_total;
  require_finite_fields(result_fields(r));
  return r;
}

}  // namespace orvanta
