#pragma once
// Global polynomial trial functions phi_j(y) = 1 - (1 - y/L)^(j+1), j = 1..M:
// zero at the root, zero slope and value 1 at the tip.
#include <vector>

#include <Eigen/Core>

#include "quellis/solver/wing_parameters.h"

namespace quellis {

struct BasisValues {
  Eigen::MatrixXd phi;   // stations x M, column j-1 holds phi_j
  Eigen::MatrixXd dphi;  // stations x M, the derivatives d(phi_j)/dy
};

BasisValues basis(const WingParameters& p, const std::vector<double>& y);

// sum_j coeff_j * phi_j(y) at each station (the twist or mode shape).
std::vector<double> basis_series(const WingParameters& p, const Eigen::VectorXd& coeff, const std::vector<double>& y);

}  // namespace quellis
