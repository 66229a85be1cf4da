#include "quellis/solver/divergence_envelope.h"

#include <algorithm>
#include <cmath>

#include "common/language/language.h"
#include "common/numtext/numtext.h"
#include "quellis/solver/divergence_mach.h"
#include "quellis/solver/divergence_speed.h"
#include "quellis/solver/envelope_fields.h"
#include "quellis/solver/errors.h"
#include "quellis/solver/exact_divergence.h"
#include "quellis/solver/plot_speed_limit.h"

namespace quellis {
namespace {

// Two altitudes this close, relative to H, are one (a step that divides H up to round-off).
constexpr double same_altitude = 1e-9;

void check_dive_speed(const std::optional<double>& V_DD) {
  if (V_DD && !(*V_DD > 0.0 && *V_DD <= highest_shown_speed)) {
    throw InputError(language::format("Parametar {} mora biti veci od 0 i najvise {}.", envelope_field_label("V_DD"),
                                      numtext::general(highest_shown_speed, 3)),
                     "V_DD");
  }
}

// The wing's own air density does not change q_D; sea-level air keeps the
// speed the solvers also compute inside the number range.
double incompressible_divergence_pressure(WingParameters wing, bool exact) {
  wing.rho = isa::rho0;
  return exact ? exact_divergence(wing).q_D : divergence_speed(wing).q_D;
}

// Where M_D = 0.7: ½γp·M² = q_D0·sqrt(1 - M²), or ½γp·M² = q_D0 without the correction.
double mach_limit_pressure(double q_D0, bool incompressible) {
  const double M = prandtl_glauert_mach_limit;
  const double falloff = incompressible ? 1.0 : std::sqrt(1.0 - M * M);
  return q_D0 * falloff / (0.5 * isa::gamma * M * M);
}

std::optional<double> mach_limit_altitude(double q_D0, bool incompressible, double h_max) {
  const double p_limit = mach_limit_pressure(q_D0, incompressible);
  if (p_limit >= isa::p0) return 0.0;
  if (p_limit < standard_atmosphere(h_max).p) return std::nullopt;
  return standard_altitude_of_pressure(p_limit);
}

double true_divergence_speed(double q_D0, const AtmosphereState& air, bool incompressible) {
  if (incompressible) return std::sqrt(2.0 / air.rho) * std::sqrt(q_D0);  // no overflow in 2·q_D0
  return divergence_mach(q_D0, air.p) * air.a;
}

double dive_speed_margin(double V_EAS, double V_DD) {
  const double margin = V_EAS / V_DD / dive_speed_factor;
  if (!std::isfinite(margin)) {
    throw InputError(language::format("Parametar {} je premali da bi se odnos V_D,EAS / (1.2 V_DD) izrazio brojem.",
                                      envelope_field_label("V_DD")),
                     "V_DD");
  }
  return margin;
}

EnvelopeRow envelope_row(double q_D0, double h, const EnvelopeRequest& request) {
  EnvelopeRow row;
  row.air = standard_atmosphere(h);
  row.V_TAS = true_divergence_speed(q_D0, row.air, request.incompressible);
  row.M_D = row.V_TAS / row.air.a;
  row.V_EAS = row.V_TAS * std::sqrt(row.air.rho / isa::rho0);
  row.beyond_mach_limit = row.M_D > prandtl_glauert_mach_limit;
  if (request.dive_speed) {
    row.margin = dive_speed_margin(row.V_EAS, *request.dive_speed);
    row.below_margin = *row.margin < 1.0;
  }
  return row;
}

}  // namespace

std::vector<double> envelope_altitudes(double h_max, double h_step) {
  if (!(h_max > 0.0 && h_max <= isa::highest_altitude)) {
    throw InputError(language::format("Parametar {} mora biti veci od 0 i najvise {}.", envelope_field_label("h_max"),
                                      numtext::general(isa::highest_altitude, 9)),
                     "h_max");
  }
  if (!(h_step > 0.0 && std::isfinite(h_step)))
    throw InputError(language::format("Parametar {} mora biti pozitivan i konacan.", envelope_field_label("h_step")),
                     "h_step");
  const auto too_many = [&] {
    return InputError(language::format("Parametar {} je premali: do visine {} m daje vise od {} visina.",
                                       envelope_field_label("h_step"), numtext::general(h_max, 9),
                                       numtext::plain_int(most_envelope_rows)),
                      "h_step");
  };
  if (h_max / h_step >= most_envelope_rows) throw too_many();
  const int intervals = static_cast<int>(std::floor(h_max / h_step * (1.0 + same_altitude)));
  std::vector<double> altitudes;
  for (int i = 0; i <= intervals; ++i) altitudes.push_back(std::min(i * h_step, h_max));
  if (h_max - altitudes.back() > same_altitude * h_max) {
    altitudes.push_back(h_max);
  } else {
    altitudes.back() = h_max;
  }
  if (altitudes.size() > static_cast<std::size_t>(most_envelope_rows)) throw too_many();
  return altitudes;
}

void check_envelope_inputs(const EnvelopeRequest& request) {
  envelope_altitudes(request.h_max, request.h_step);
  check_dive_speed(request.dive_speed);
}

DivergenceEnvelope divergence_envelope(const EnvelopeRequest& request) {
  const std::vector<double> altitudes = envelope_altitudes(request.h_max, request.h_step);
  check_dive_speed(request.dive_speed);
  DivergenceEnvelope envelope;
  envelope.q_D0 = incompressible_divergence_pressure(request.wing, request.exact);
  if (!envelope.diverges()) return envelope;
  for (double h : altitudes) envelope.rows.push_back(envelope_row(envelope.q_D0, h, request));
  envelope.mach_limit_altitude = mach_limit_altitude(envelope.q_D0, request.incompressible, request.h_max);
  if (request.dive_speed) envelope.required_V_EAS = dive_speed_factor * *request.dive_speed;
  return envelope;
}

}  // namespace quellis
