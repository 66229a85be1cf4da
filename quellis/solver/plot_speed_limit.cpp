#include "quellis/solver/plot_speed_limit.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/numtext/numtext.h"

namespace quellis {
namespace {

// Room above the highest dynamic pressure for the loads q·Ka and q·F and the
// solve behind them on a wing of ordinary size.
constexpr double pressure_headroom = 16.0;

double three_digits(double x) { return *numtext::parse_number(numtext::exponent(x, 2)); }

// The largest value of three significant digits that is not above x.
double three_digits_down(double x) {
  const double step = std::pow(10.0, std::floor(std::log10(x)) - 2.0);
  double shown = three_digits(x);
  while (shown > x) shown = three_digits(shown - step);
  return shown;
}

}  // namespace

double highest_plot_speed(double rho) {
  const double q_max = std::numeric_limits<double>::max() / pressure_headroom;
  const double highest = std::min(highest_shown_speed, std::sqrt(2.0 * q_max / rho));
  if (!(highest >= std::numeric_limits<double>::min())) return 0.0;
  return three_digits_down(highest);
}

}  // namespace quellis
