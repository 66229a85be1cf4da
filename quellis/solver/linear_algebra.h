#pragma once
#include <Eigen/Core>

namespace quellis {

// Largest over smallest singular value; +inf for a singular matrix.
double condition_number(const Eigen::MatrixXd& a);

}  // namespace quellis
