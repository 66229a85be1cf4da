#include "quellis/solver/standard_atmosphere.h"

#include <algorithm>
#include <cmath>

#include "common/language/language.h"
#include "common/numtext/numtext.h"
#include "quellis/solver/errors.h"

namespace quellis {
namespace {

// Exponent of the pressure ratio against the temperature ratio below the tropopause.
constexpr double pressure_exponent = isa::g0 / (isa::R * isa::lapse_rate);
// Altitude over which the pressure falls by the factor e in the isothermal layer [m].
constexpr double scale_height = isa::R * isa::T_stratosphere / isa::g0;

double troposphere_pressure(double T) { return isa::p0 * std::pow(T / isa::T0, pressure_exponent); }

double tropopause_pressure() { return troposphere_pressure(isa::T_stratosphere); }

double temperature(double h) { return h <= isa::tropopause ? isa::T0 - isa::lapse_rate * h : isa::T_stratosphere; }

double pressure(double h, double T) {
  if (h <= isa::tropopause) return troposphere_pressure(T);
  return tropopause_pressure() * std::exp(-(h - isa::tropopause) / scale_height);
}

}  // namespace

AtmosphereState standard_atmosphere(double h) {
  if (!(h >= 0.0 && h <= isa::highest_altitude)) {
    throw InputError(language::format("Visina h = {} m je izvan standardne atmosfere (0 do {} m).",
                                      numtext::general(h, 9),
                                      numtext::plain_int(static_cast<long long>(isa::highest_altitude))));
  }
  AtmosphereState air;
  air.h = h;
  air.T = temperature(h);
  air.p = pressure(h, air.T);
  air.rho = air.p / (isa::R * air.T);
  air.a = std::sqrt(isa::gamma * isa::R * air.T);
  return air;
}

double standard_altitude_of_pressure(double p) {
  const double lowest = standard_atmosphere(isa::highest_altitude).p;
  if (!(p >= lowest && p <= isa::p0)) {
    throw InputError(language::format("Pritisak p = {} Pa je izvan standardne atmosfere ({} do {} Pa).",
                                      numtext::general(p, 9), numtext::general(lowest, 6), numtext::plain(isa::p0)));
  }
  if (p >= tropopause_pressure()) {
    const double T = isa::T0 * std::pow(p / isa::p0, 1.0 / pressure_exponent);
    return std::max(0.0, (isa::T0 - T) / isa::lapse_rate);
  }
  // Round-off must not carry the altitude of the lowest pressure past the top.
  return std::min(isa::highest_altitude, isa::tropopause + scale_height * std::log(tropopause_pressure() / p));
}

}  // namespace quellis
