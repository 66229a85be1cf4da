#include "quellis/solver/plot_speed_limit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "common/numtext/numtext.h"

namespace quellis {
namespace {

// Headroom for the quadrature sums and the solve behind q·Ka and q·F.
constexpr double load_headroom = 16.0;

// Every |phi_j| <= 1 and c(y) <= max(Cr, Ct), so L·c_max²·ag·|e| bounds every
// entry of Ka and L·c_max²·|ag·e·alpha + Cmac| every entry of F.
double load_scale(const WingParameters& p) {
  const double c_max = std::max(p.Cr, p.Ct);
  const double alpha = p.alpha_deg * std::numbers::pi / 180.0;
  const double per_chord = std::max(p.ag * std::abs(p.e), std::abs(p.ag * p.e * alpha + p.Cmac));
  return p.L * c_max * c_max * per_chord;
}

// The largest value of three significant digits that is not above x.
double three_digits(double x) { return *numtext::parse_number(numtext::exponent(x, 2)); }

double three_digits_down(double x) {
  const double step = std::pow(10.0, std::floor(std::log10(x)) - 2.0);
  double shown = three_digits(x);
  while (shown > x) shown = three_digits(shown - step);
  return shown;
}

}  // namespace

double highest_plot_speed(const WingParameters& p) {
  double highest = highest_shown_speed;
  const double scale = std::max(1.0, load_scale(p));
  // A geometry so large that the loads overflow at any speed fails in the
  // model itself, with its own message; V_max is not the cause then.
  if (std::isfinite(scale)) {
    const double q_max = std::numeric_limits<double>::max() / (load_headroom * scale);
    highest = std::min(highest, std::sqrt(2.0 * q_max / p.rho));
  }
  if (!(highest >= std::numeric_limits<double>::min())) return 0.0;
  return three_digits_down(highest);
}

}  // namespace quellis
