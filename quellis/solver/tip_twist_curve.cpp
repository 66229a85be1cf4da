#include "quellis/solver/tip_twist_curve.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "common/language/language.h"
#include "quellis/solver/divergence_speed.h"
#include "quellis/solver/errors.h"
#include "quellis/solver/parameter_fields.h"
#include "quellis/solver/tip_twist_modes.h"
#include "quellis/solver/twist_distribution.h"

namespace quellis {
namespace {

constexpr int grid_points = 1001;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Evenly spaced speeds (the last exactly V_max) and the poles, sorted, without duplicates.
std::vector<double> speed_grid(double V_max, const std::vector<double>& poles) {
  std::vector<double> grid;
  grid.reserve(grid_points + poles.size());
  const double step = V_max / (grid_points - 1);
  for (int i = 0; i < grid_points - 1; ++i) grid.push_back(i * step);
  grid.push_back(V_max);
  grid.insert(grid.end(), poles.begin(), poles.end());
  std::sort(grid.begin(), grid.end());
  grid.erase(std::unique(grid.begin(), grid.end()), grid.end());
  return grid;
}

bool pole_crossed(const std::vector<double>& poles, double previous, double current) {
  return std::any_of(poles.begin(), poles.end(), [&](double p) { return previous < p && p <= current; });
}

bool next_to_pole(const std::vector<double>& poles, double speed) {
  return std::any_of(poles.begin(), poles.end(),
                     [&](double p) { return std::abs(speed - p) <= std::max(1e-9, 0.0005 * p); });
}

// The modal sum where it agrees with the direct solve, else the direct solve.
double tip_twist_at(const WingParameters& p, const GalerkinMatrices& m, const TipTwistModes& modes, double speed) {
  if (std::isfinite(speed) && speed >= 0.0) {
    if (const std::optional<double> fast = modes.tip_twist(0.5 * p.rho * speed * speed)) return *fast;
  }
  try {
    return twist_distribution(p, m, speed, 2).twist.back();
  } catch (const InputError&) {
    return nan;
  } catch (const LinAlgError&) {
    return nan;
  }
}

}  // namespace

std::vector<double> pole_speeds(const WingParameters& p, const GalerkinMatrices& m, double V_max) {
  if (!(p.rho > 0.0)) throw InputError(language::format("Parametar {} mora biti pozitivan.", field_label("rho")));
  std::vector<double> poles;
  for (double mu : divergence_eigenvalues(m)) {
    if (!(mu > 0.0)) continue;
    const double speed = std::sqrt(2.0 / (mu * p.rho));
    if (speed <= V_max) poles.push_back(speed);
  }
  std::sort(poles.begin(), poles.end());
  return poles;
}

TipTwistCurve tip_twist_curve(const WingParameters& p, const GalerkinMatrices& m, double V_max) {
  TipTwistCurve curve;
  curve.poles = pole_speeds(p, m, V_max);
  const std::vector<double> grid = speed_grid(V_max, curve.poles);
  const TipTwistModes modes(m);
  curve.speeds.reserve(grid.size() + curve.poles.size());
  curve.tip_twist.reserve(grid.size() + curve.poles.size());
  for (std::size_t i = 0; i < grid.size(); ++i) {
    const double speed = grid[i];
    if (i > 0 && pole_crossed(curve.poles, grid[i - 1], speed)) {
      curve.speeds.push_back(nan);
      curve.tip_twist.push_back(nan);
    }
    curve.speeds.push_back(speed);
    curve.tip_twist.push_back(next_to_pole(curve.poles, speed) ? nan : tip_twist_at(p, m, modes, speed));
  }
  return curve;
}

}  // namespace quellis
