#pragma once
// The tip twist as a sum over the modes of Ka v = mu Ks v (V^T Ks V = I):
// (Ks - q Ka)^-1 = V (I - q D)^-1 V^T, so a speed costs a few multiplications
// instead of a decomposition and a solve.
#include <optional>

#include <Eigen/Core>

#include "quellis/solver/galerkin_matrices.h"

namespace quellis {

class TipTwistModes {
 public:
  explicit TipTwistModes(const GalerkinMatrices& m);

  // Tip twist [deg] at dynamic pressure q [Pa], or nothing where the modal sum
  // is not known to agree with a direct solve: close to a pole, terms that
  // cancel, a system the direct solve would refuse or overflow in.
  std::optional<double> tip_twist(double q) const;

 private:
  bool usable_ = false;
  Eigen::VectorXd mu_;           // eigenvalues
  Eigen::VectorXd tip_load_;     // (1^T v_i)(v_i^T F): every basis function is 1 at the tip
  Eigen::VectorXd coeff_bound_;  // max_j |v_ji| |v_i^T F|, bounds the coefficients
  double cond_Ks_ = 0;
  double max_abs_Ks_ = 0;
  double max_abs_Ka_ = 0;
  double max_abs_F_ = 0;
};

}  // namespace quellis
