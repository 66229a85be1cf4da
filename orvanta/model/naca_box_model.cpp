#include "orvanta/model/naca_box_model.h"

#include <string>
#include <utility>

#include "orvanta/model/checked_math.h"
#include "orvanta/model/input_error.h"
#include "orvanta/model/naca_designation.h"
#include "orvanta/model/result_fields.h"
#include "orvanta/model/section_core.h"

namespace orvanta {
namespace {

// Bredt-Batho at unit chord over the cell's four walls.
void fill_cell_torsion(NacaBoxResults& r, const Inputs& in) {
  const SegmentGeometry& g = r.geom;
  r.delta_coeff = g.h_front / in.number("t1") + g.L_upper / in.number("t2") + g.h_rear / in.number("t3") +
                  g.L_lower / in.number("t4");
  r.J_coeff = checked_divide(4.0 * g.Abar * g.Abar, r.delta_coeff, "J_coeff");
}

void fill_wall_mass(NacaBoxResults& r, const Inputs& in) {
  const SegmentGeometry& g = r.geom;
  r.skin_coeff = g.h_front * in.number("t1") + g.L_upper * in.number("t2") + g.h_rear * in.number("t3") +
                 g.L_lower * in.number("t4");
  r.integral_l_dy = integral_l_dy(in.number("ls"), r.k, r.half_span);
  r.volume_total = 2.0 * r.skin_coeff * r.integral_l_dy;
  r.mass_wing = in.number("rho_m") * r.volume_total;
}

NacaBoxResults compute_validated(const Inputs& in, const ClassCorrection& correction, SegmentGeometry geom) {
  NacaBoxResults r;
  r.box_ratio = in.number("x_rear") - in.number("x_front");
  r.geom = std::move(geom);
  fill_cell_torsion(r, in);
  fill_class_and_planform(r, in, correction);
  require_positive_char_chord(r.l_char);
  r.l_box_char = r.box_ratio * r.l_char;
  r.h_char = r.geom.h_rel * r.l_char;
  // The cell scales with the chord: J = J_coeff * l^3.
  r.J_char = r.J_coeff * r.l_char * r.l_char * r.l_char;
  r.integral_value = thin_wall_stiffness_integral(r.y_char, in.number("ls"), r.l_char);
  r.C_theta_theta = checked_divide(r.J_coeff * in.number("G"), r.integral_value, "Cthetatheta");
  fill_divergence(r, in, CorrectionForm::DivideByGamma);
  fill_wall_mass(r, in);
  require_finite_fields(result_fields(r));
  return r;
}

}  // namespace

void validate_naca_box(const Inputs& in) {
  require_positive(in, {"S", "b", "ls", "ln", "G", "rho_m", "rho", "eta", "e_rel", "alpha_deg", "t1", "t2", "t3", "t4",
                        "x_front", "x_rear"});
  require_no_widening(in);
  const double x1 = in.number("x_front"), x2 = in.number("x_rear");
  if (!(0 < x1 && x1 < x2 && x2 < 1)) {
    throw InputError("Mora važiti 0 < x1/c < x2/c < 1 za položaj prednje i zadnje ramenjače Torzione kutije.");
  }
  validate_naca_designation(in);
}

NacaBoxResults compute_naca_box(const Inputs& in) {
  validate_naca_box(in);
  const ClassCorrection& correction = look_up_class(in);
  require_naca_thickness(in);
  return compute_validated(in, correction,
                           segment_profile_geometry(in.text("naca_family"), in.text("naca_code"), in.number("x_front"),
                                                    in.number("x_rear")));
}

NacaBoxResults compute_naca_box(const Inputs& in, const SegmentGeometry& geom) {
  validate_naca_box(in);
  const ClassCorrection& correction = look_up_class(in);
  require_naca_thickness(in);
  return compute_validated(in, correction, geom);
}

}  // namespace orvanta
