#pragma once
// Pieces all four section models share: class lookup, trapezoidal wing, closed-form
// integrals and the divergence relation with its class correction.
#include <initializer_list>
#include <string_view>

#include "orvanta/model/aircraft_classes.h"
#include "orvanta/model/inputs.h"
#include "orvanta/model/section_results.h"

namespace orvanta {

inline constexpr std::string_view char_chord_message = "Tetiva u karakterističnom preseku mora biti pozitivna.";
inline constexpr std::string_view taper_message = "Za trenutni integral pretpostavljeno je sužavanje krila: l_n ≤ l_s.";

// The class of inputs' aircraft_class, or InputError "Izabrana klasa aviona nema definisanu korekciju.".
const ClassCorrection& look_up_class(const Inputs& inputs);

// Raises "Veličina {k} mora biti pozitivna." for the first key whose value is <= 0.
void require_positive(const Inputs& inputs, std::initializer_list<std::string_view> keys);

// inputs, class entries, lift slope, half_span, k, y_char, l_char, Lt_ref, Lt_eff.
void fill_class_and_planform(CommonResults& r, const Inputs& inputs, const ClassCorrection& correction);

void require_positive_char_chord(double l_char);

// Refuses a tip wider than the root (the solid and NACA models' integrals
// assume a chord that does not grow towards the tip).
void require_no_widening(const Inputs& inputs);

// Integral of dy / l(y)^3 from the root (chord z0) to y_char (chord z1).
// The closed form (1/(2k)) (1/z1^2 - 1/z0^2) with z0 - z1 = k y_char taken out
// of the difference: no division by k, so the untapered wing (k = 0) is its
// limit y_char/z0^3 and a slightly tapered wing loses no digits to cancellation.
double thin_wall_stiffness_integral(double y_char, double z0, double z1);

// Integral of dy / (J_coeff l(y)^4) from the root (chord ls) to y_char (chord
// l_char): (1/(3k J_coeff)) (1/l_char^3 - 1/ls^3) in the same cancellation-free form.
double solid_stiffness_integral(double y_char, double J_coeff, double ls, double l_char);

// Integrals of l(y) and of l(y)^2 over one half-span.
double integral_l_dy(double ls, double k, double half_span);
double integral_l2_dy(double ls, double k, double half_span);

enum class CorrectionForm {
  LengthRatio,   // C_corr = C * Lt_ref / Lt_eff, V_corr from C_corr
  DivideByGamma  // C_corr = C / gamma, V_corr = speed_at_gamma(V, gamma)
};

// el, denominator, V_div, C_theta_theta_corr, V_div_corr and the km/h values, from
// r.C_theta_theta and r.l_char.
void fill_divergence(CommonResults& r, const Inputs& inputs, CorrectionForm form);

}  // namespace orvanta
