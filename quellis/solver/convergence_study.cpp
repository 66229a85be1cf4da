#include "quellis/solver/convergence_study.h"

#include <cmath>

#include "quellis/solver/divergence_pressure.h"
#include "quellis/solver/divergence_speed.h"
#include "quellis/solver/galerkin_matrices.h"

namespace quellis {

std::vector<ConvergenceRow> convergence_study(const WingParameters& p, int max_M) {
  std::vector<ConvergenceRow> rows;
  if (max_M < 1) return rows;
  WingParameters largest = p;
  largest.M = max_M;
  const std::vector<double> pressures = leading_divergence_pressures(galerkin_matrices_without_condition(largest));
  for (int m = 1; m <= max_M; ++m) {
    const double q_D = pressures[static_cast<std::size_t>(m - 1)];
    const double v = std::isfinite(q_D) ? divergence_speed_of_pressure(q_D, p.rho) : INFINITY;
    double change = NAN;
    if (!rows.empty() && std::isfinite(v)) change = std::abs(v - rows.back().V_D) / v * 100.0;
    rows.push_back({m, v, change});
  }
  return rows;
}

}  // namespace quellis
