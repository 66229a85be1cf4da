#pragma once
#include <vector>

#include "quellis/solver/wing_parameters.h"

namespace quellis {

struct ConvergenceRow {
  int M = 0;
  double V_D = 0;     // [m/s], +inf without divergence
  double change = 0;  // [%] against the previous row; NaN on the first row
};

// V_D for M = 1 .. max_M, each as divergence_speed gives it for the wing with
// that M. The matrices are built (and p validated) once, for max_M functions;
// the smaller problems are their leading blocks.
std::vector<ConvergenceRow> convergence_study(const WingParameters& p, int max_M = 6);

}  // namespace quellis
