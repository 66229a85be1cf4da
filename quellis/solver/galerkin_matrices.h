#pragma once
// Weak form (Ks - q Ka) a = q F of the torsion equation.
#include <Eigen/Core>

#include "quellis/solver/wing_parameters.h"

namespace quellis {

struct GalerkinMatrices {
  Eigen::MatrixXd Ks;  // structural stiffness, symmetric positive definite
  Eigen::MatrixXd Ka;  // aerodynamic matrix, symmetric
  Eigen::VectorXd F;   // aerodynamic forcing
  double cond_Ks = 0;  // 2-norm condition number of Ks
};

// Validates p, then integrates with Gauss-Legendre quadrature.
GalerkinMatrices galerkin_matrices(const WingParameters& p);

// The same without cond_Ks (left 0), for a caller that only solves: the
// singular values of Ks cost more than the integration.
GalerkinMatrices galerkin_matrices_without_condition(const WingParameters& p);

}  // namespace quellis
