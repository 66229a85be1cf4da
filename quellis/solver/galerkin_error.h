#pragma once
// How far the Galerkin divergence speeds lie from the exact one.
#include <vector>

#include "quellis/solver/convergence_study.h"
#include "quellis/solver/exact_divergence.h"

namespace quellis {

struct GalerkinErrorRow {
  int M = 0;
  double V_D = 0;             // Galerkin [m/s], +inf without divergence
  double relative_error = 0;  // (V_D − V_exact) / V_exact; NaN when either does not diverge
};

// One row per convergence row, in the same order.
std::vector<GalerkinErrorRow> galerkin_errors(const std::vector<ConvergenceRow>& rows, const ExactDivergence& exact);

}  // namespace quellis
