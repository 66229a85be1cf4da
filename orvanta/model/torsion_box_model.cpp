/*
 * Computes the thin-walled box between two spars. Its width is the spar distance times the chord
 * and its height is kh times the chord, so the Bredt-Batho constant 4A^2 / (contour integral of
 * ds/t) grows with the cube of the chord. The closed-form stiffness integral and the length-ratio
 * class correction give the divergence speed, and the walls' thickness times their length gives
 * the mass. The helpers fill one result record in the order compute_torsion_box calls them, and
 * each one reads box_ratio, l_char, k or half_span set before it.
 */
#include "orvanta/model/torsion_box_model.h"

#include <string>

#include "orvanta/model/checked_math.h"
#include "orvanta/model/input_error.h"
#include "orvanta/model/result_fields.h"
#include "orvanta/model/section_core.h"

namespace orvanta {
namespace {

void fill_box_section(TorsionBoxResults& r, const Inputs& in) {
  const double kh = in.number("kh");
  const double t1 = in.number("t1"), t2 = in.number("t2"), t3 = in.number("t3"), t4 = in.number("t4");
  // This is the contour integral per unit chord: the walls t1 and t3 have height kh and t2 and t4
  // have width box_ratio, each divided by its thickness. With kh = 0.1, box_ratio = 0.4 and every
  // t = 0.002, it gives 100 + 400 = 500.
  r.delta_linear_coeff = kh * (1.0 / t1 + 1.0 / t3) + r.box_ratio * (1.0 / t2 + 1.0 / t4);
  const double area_coeff = r.box_ratio * kh;
  // A = box_ratio kh l^2 and the contour is delta_linear_coeff * l, so J(y) = J_coeff l(y)^3. With
  // the numbers above, 4 * 0.04^2 / 500 = 1.28e-5.
  r.J_coeff = checked_divide(4.0 * area_coeff * area_coeff, r.delta_linear_coeff, "J_coeff");
}

void fill_characteristic_box(TorsionBoxResults& r, const Inputs& in) {
  r.l_box_char = r.box_ratio * r.l_char;
  r.h_char = in.number("kh") * r.l_char;
  r.A_box_char = r.l_box_char * r.h_char;
  // The same formula in absolute lengths at the characteristic section, which equals J_coeff *
  // l_char^3 up to rounding.
  r.delta_char = r.h_char / in.number("t1") + r.l_box_char / in.number("t2") + r.h_char / in.number("t3") +
                 r.l_box_char / in.number("t4");
  r.J_char = checked_divide(4.0 * r.A_box_char * r.A_box_char, r.delta_char, "J_char");
}

void fill_wall_mass(TorsionBoxResults& r, const Inputs& in) {
  r.vol_coeff =
      in.number("kh") * (in.number("t1") + in.number("t3")) + r.box_ratio * (in.number("t2") + in.number("t4"));
  r.integral_l_dy = integral_l_dy(in.number("ls"), r.k, r.half_span);
  r.volume_total = 2.0 * r.vol_coeff * r.integral_l_dy;
  r.mass_wing = in.number("rho_m") * r.volume_total;
}

}  // namespace

void validate_torsion_box(const Inputs& in) {
  if (!(in.number("alpha_deg") > 0)) throw InputError("Napadni ugao alpha mora biti veći od nule.", "alpha_deg");
  require_positive(in, {"S", "b", "ls", "ln", "G", "rho_m", "t1", "t2", "t3", "t4", "rho"});
  // hbar = 0 is a box without height (zero speeds, with a warning); below it
  // the contour integral and the box area change sign and give a speed.
  if (!(in.number("kh") >= 0)) throw InputError(std::string(negative_box_height_message), "kh");
  if (!(in.number("eta") > 0)) throw InputError("eta mora biti veće od nule.", "eta");
  const double x1 = in.number("x_front"), x2 = in.number("x_rear");
  // Negated so that NaN positions fail too; the spars must lie strictly inside the chord with the
  // front one first, which keeps box_ratio between 0 and 1.
  if (!(0 < x1 && x1 < x2 && x2 < 1)) {
    throw InputError("Mora važiti 0 < x1/c < x2/c < 1 za položaj prednje i zadnje ramenjače.");
  }
  if (in.text("aircraft_class").empty()) throw InputError("Izaberi klasu aviona iz padajuće liste.", "aircraft_class");
}

TorsionBoxResults compute_torsion_box(const Inputs& in) {
  validate_torsion_box(in);
  const ClassCorrection& correction = look_up_class(in);
  TorsionBoxResults r;
  r.aircraft_class = in.text("aircraft_class");
  r.x_front = in.number("x_front");
  r.x_rear = in.number("x_rear");
  r.box_ratio = r.x_rear - r.x_front;
  fill_class_and_planform(r, in, correction);
  // Needs box_ratio from above; the characteristic box that follows needs l_char from
  // fill_class_and_planform.
  fill_box_section(r, in);
  require_positive_char_chord(r.l_char);
  fill_characteristic_box(r, in);
  r.z0 = in.number("ls");
  r.z1 = r.l_char;
  r.integral_value = thin_wall_stiffness_integral(r.y_char, r.z0, r.z1);
  r.C_theta_theta = checked_divide(r.J_coeff * in.number("G"), r.integral_value, "Cthetatheta");
  // e_rel is not among the positive checks of validate_torsion_box, so a zero, negative or NaN
  // e_rel is caught here before the divergence relation uses e * l.
  if (!(in.number("e_rel") * r.l_char > 0)) {
    throw InputError(
        "Proizvod e * l mora biti pozitivan. Proveri relativno odstojanje e ili tetivu karakterističnog preseka.");
  }
  fill_divergence(r, in, CorrectionForm::LengthRatio);
  fill_wall_mass(r, in);
  require_finite_fields(result_fields(r));
  return r;
}

}  // namespace orvanta
