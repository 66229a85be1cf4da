#include "quellis/solver/twist_regime.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/language/language.h"
#include "common/numtext/numtext.h"
#include "quellis/solver/errors.h"
#include "quellis/solver/wing_geometry.h"

namespace quellis {
namespace {

TwistAtSpeed singular_twist(double L, double V, int n_points, std::string reason) {
  TwistAtSpeed result;
  result.speed = V;
  result.regime = TwistRegime::Singular;
  result.twist.stations = span_stations(L, n_points);
  result.twist.twist.assign(result.twist.stations.size(), std::numeric_limits<double>::quiet_NaN());
  result.singular_reason = std::move(reason);
  return result;
}

double largest_magnitude(const std::vector<double>& values) {
  double largest = 0.0;
  for (double value : values) largest = std::max(largest, std::abs(value));
  return largest;
}

// Near a pole the speed is to blame, elsewhere the load (alpha, Cmac) is.
std::string unrepresentable_reason(double V, double V_D, double largest) {
  const bool near_pole = std::isfinite(V_D) && std::abs(1.0 - (V / V_D) * (V / V_D)) < 1e-6;
  return language::format("Uvijanje pri V = {} m/s dostize {} deg i ne moze da se prikaze ({}).",
                          numtext::general(V, 9), numtext::exponent(largest, 2),
                          near_pole ? language::text("brzina je prakticno na polu divergencije")
                                    : language::text("opterecenje alpha, Cmac je van razumnog opsega"));
}

}  // namespace

TwistRegime twist_regime(bool singular, double V_D, double V) {
  if (singular) return TwistRegime::Singular;
  if (std::isfinite(V_D) && V >= V_D) return TwistRegime::PostCritical;
  return TwistRegime::BelowDivergence;
}

std::string regime_words(TwistRegime regime) {
  switch (regime) {
    case TwistRegime::BelowDivergence: return language::text("ISPOD V_D");
    case TwistRegime::PostCritical: return language::text("POSTKRITICNO (formalno)");
    case TwistRegime::Singular: return language::text("SINGULAR");
  }
  return {};
}

std::string_view regime_key(TwistRegime regime) {
  switch (regime) {
    case TwistRegime::BelowDivergence: return "below_divergence";
    case TwistRegime::PostCritical: return "post_critical";
    case TwistRegime::Singular: return "singular";
  }
  return {};
}

TwistAtSpeed twist_at_speed(const WingParameters& p, const GalerkinMatrices& m, double V_D, double V, int n_points) {
  TwistAtSpeed result;
  try {
    result.twist = twist_distribution(p, m, V, n_points);
  } catch (const NearSingularError& error) {
    return singular_twist(p.L, V, n_points, error.what());
  } catch (const SingularSolveError& error) {
    return singular_twist(p.L, V, n_points, error.what());
  }
  // The magnitude grows as 1 / |1 - (V / V_D)^2| on both sides of a pole, so
  // the bound gives a band of the same width below and above it.
  if (const double largest = largest_magnitude(result.twist.twist); largest > largest_representable_twist_deg) {
    return singular_twist(p.L, V, n_points, unrepresentable_reason(V, V_D, largest));
  }
  result.speed = V;
  result.regime = twist_regime(false, V_D, V);
  return result;
}

}  // namespace quellis
