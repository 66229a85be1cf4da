/*
 * Holds the steps the section models share: class lookup, positivity checks, planform quantities
 * along a linearly tapered half span, closed-form span integrals, and the divergence speed with
 * its class correction. fill_class_and_planform has to run before fill_divergence, which reads
 * dCz_dalpha, l_char, Lt_ref, Lt_eff and gamma from the record. C_theta_theta must also be set on
 * the record between the two calls.
 */
#include "orvanta/model/section_core.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "orvanta/model/checked_math.h"
#include "orvanta/model/gamma_correction.h"
#include "orvanta/model/input_error.h"

namespace orvanta {
namespace {

constexpr double kmh_per_ms = 3.6;

// V = sqrt(2 C / denominator) with the divergence relation's own messages.
double divergence_speed(double stiffness, double denominator) {
  // Only an exact zero is refused here; a tiny denominator proceeds, and require_finite catches
  // the overflowing speed.
  if (denominator == 0.0) {
    throw InputError(
        "Deljenje nulom u relaciji divergencije: imenilac rho * dC_z/dalpha * S * e * l jednak je nuli "
        "(proveri C_z).");
  }
  const double radicand = 2.0 * stiffness / denominator;
  // The radicand goes negative when stiffness and denominator differ in sign; for example a
  // negative cz makes dCz_dalpha, and so the denominator, negative.
  if (radicand < 0.0) {
    throw InputError(
        "Koren negativnog broja u relaciji divergencije: 2 * Cthetatheta / imenilac je negativan "
        "(proveri C_z i geometriju preseka).");
  }
  return require_finite(std::sqrt(radicand), "V_div");
}

}  // namespace

const ClassCorrection& look_up_class(const Inputs& inputs) {
  const ClassCorrection* correction = class_correction_row(inputs.text("aircraft_class"));
  if (!correction) throw InputError("Izabrana klasa aviona nema definisanu korekciju.");
  return *correction;
}

void require_positive(const Inputs& inputs, std::initializer_list<std::string_view> keys) {
  for (std::string_view key : keys) {
    // The test !(x > 0) also refuses NaN, which x <= 0 would let through.
    if (!(inputs.number(key) > 0))
      throw InputError("Veličina " + std::string(key) + " mora biti pozitivna.", std::string(key));
  }
}

void fill_class_and_planform(CommonResults& r, const Inputs& inputs, const ClassCorrection& correction) {
  r.inputs = inputs;
  r.gamma = correction.gamma;
  r.gamma_range = correction.gamma_range;
  r.Lt_note = correction.Lt_note;
  // Example: b 10, ls 2, ln 1, eta 0.7 gives half_span 5, k = 1 / 5 = 0.2, y_char 3.5 and l_char =
  // 2 - 0.2 * 3.5 = 1.3.
  r.alpha_rad = inputs.number("alpha_deg") * std::numbers::pi / 180.0;
  r.dCz_dalpha = checked_divide(inputs.number("cz"), r.alpha_rad, "dC_z/dalpha");
  r.half_span = inputs.number("b") / 2.0;
  // k is the chord lost per metre of half span: positive for a tapered wing and zero for a
  // rectangular one.
  r.k = checked_divide(inputs.number("ls") - inputs.number("ln"), r.half_span, "k");
  r.y_char = inputs.number("eta") * r.half_span;
  r.l_char = inputs.number("ls") - r.k * r.y_char;
  r.Lt_ref = r.half_span;
  r.Lt_eff = r.gamma * r.half_span;
}

void require_positive_char_chord(double l_char) {
  if (!(l_char > 0)) throw InputError(std::string(char_chord_message));
}

void require_no_widening(const Inputs& inputs) {
  // The negated test also refuses NaN chords.
  if (!(inputs.number("ln") <= inputs.number("ls"))) throw InputError(std::string(taper_message));
}

// (1/z1^2 - 1/z0^2)/(2k) = (z0 - z1)(z0 + z1)/(2k z0^2 z1^2), and z0 - z1 = k y_char.
double thin_wall_stiffness_integral(double y_char, double z0, double z1) {
  // k cancels against z0 - z1 = k y_char, so a rectangular wing with k = 0 divides by no zero. For
  // y_char 3.5, z0 2, z1 1.3: 3.5 * 3.3 / (2 * 4 * 1.69) = 11.55 / 13.52 = 0.854.
  return checked_divide(y_char * (z0 + z1), 2.0 * z0 * z0 * z1 * z1, "I = integraldy/l(y)^3");
}

// (1/z1^3 - 1/z0^3)/(3k) = (z0 - z1)(z0^2 + z0 z1 + z1^2)/(3k z0^3 z1^3).
double solid_stiffness_integral(double y_char, double J_coeff, double ls, double l_char) {
  // The same cancellation applies with z0 = ls and z1 = l_char; J_coeff divides out because the
  // solid J grows as l^4.
  const double sum_of_squares = ls * ls + ls * l_char + l_char * l_char;
  const double cubes = ls * ls * ls * l_char * l_char * l_char;
  return checked_divide(y_char * sum_of_squares, 3.0 * J_coeff * cubes, "I = integraldy/J(y)");
}

double integral_l_dy(double ls, double k, double half_span) { return ls * half_span - k * half_span * half_span / 2.0; }

double integral_l2_dy(double ls, double k, double half_span) {
  // This integrates l(y)^2; for the same numbers: 20 - 10 + 0.04 * 125 / 3 = 11.667 m3.
  return ls * ls * half_span - ls * k * half_span * half_span + k * k * half_span * half_span * half_span / 3.0;
}

void fill_divergence(CommonResults& r, const Inputs& inputs, CorrectionForm form) {
  r.el = inputs.number("e_rel") * r.l_char;
  // S comes from the inputs, where the readers have set it from b, ls and ln.
  r.denominator = inputs.number("rho") * r.dCz_dalpha * inputs.number("S") * r.el;
  r.V_div = divergence_speed(r.C_theta_theta, r.denominator);
  r.V_div_kmh = kmh_per_ms * r.V_div;
  // Since Lt_eff is gamma times Lt_ref, the length-ratio form divides stiffness by gamma and
  // recomputes the speed from it. The other form divides the stiffness the same way but takes the
  // speed from speed_at_gamma.
  if (form == CorrectionForm::LengthRatio) {
    r.C_theta_theta_corr = r.C_theta_theta * checked_divide(r.Lt_ref, r.Lt_eff, "L_t,ref/L_t,eff");
    r.V_div_corr = divergence_speed(r.C_theta_theta_corr, r.denominator);
  } else {
    r.C_theta_theta_corr = checked_divide(r.C_theta_theta, r.gamma, "Cthetatheta,korr");
    r.V_div_corr = speed_at_gamma(r.V_div, r.gamma);
  }
  r.V_div_corr_kmh = kmh_per_ms * r.V_div_corr;
}

}  // namespace orvanta
