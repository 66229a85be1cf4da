#include "quellis/solver/convergence_study.h"

#include <cmath>

#include "quellis/solver/divergence_speed.h"

namespace quellis {

std::vector<ConvergenceRow> convergence_study(const WingParameters& p, int max_M) {
  std::vector<ConvergenceRow> rows;
  for (int m = 1; m <= max_M; ++m) {
    WingParameters copy = p;
    copy.M = m;
    const double v = divergence_speed(copy).V_D;
    double change = NAN;
    if (!rows.empty() && std::isfinite(v)) change = std::abs(v - rows.back().V_D) / v * 100.0;
    rows.push_back({m, v, change});
  }
  return rows;
}

}  // namespace quellis
