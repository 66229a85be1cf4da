#pragma once
#include <cmath>
#include <optional>
#include <vector>

#include <Eigen/Core>

#include "quellis/solver/galerkin_matrices.h"
#include "quellis/solver/wing_parameters.h"

namespace quellis {

struct DivergenceResult {
  double V_D = INFINITY;                      // [m/s], +inf without divergence
  double q_D = INFINITY;                      // [Pa], +inf without divergence
  std::optional<Eigen::VectorXd> mode_coeff;  // normalized to 1 at the tip
  double eigen_residual = 0.0;
  GalerkinMatrices matrices;

  bool diverges() const { return std::isfinite(V_D); }
};

// Builds (and so validates) fresh matrices.
DivergenceResult divergence_speed(const WingParameters& p);
// Uses matrices built for the same p, unchanged and without validating p.
DivergenceResult divergence_speed(const WingParameters& p, const GalerkinMatrices& m);

// q_D of the first 1, 2, ..., M basis functions of these matrices, each as
// divergence_speed gives it for the wing with that many functions; +inf
// without divergence. The basis is hierarchical (phi_j does not depend on M)
// and every M up to 13 integrates with the same nodes, so the matrices of m
// functions are the leading m x m blocks of these, and so is their reduced
// problem: one factorization serves every m.
std::vector<double> leading_divergence_pressures(const GalerkinMatrices& m);

// Eigenvalues mu = 1/q of Ks a = q Ka a, ascending. Every mu > 0 is a
// divergence pressure 1/mu; the largest gives q_D. Throws InputError when Ks
// is not positive definite.
std::vector<double> divergence_eigenvalues(const GalerkinMatrices& m);

}  // namespace quellis
