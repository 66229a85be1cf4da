#include "quellis/solver/linear_algebra.h"

#include <cmath>

#include <Eigen/SVD>

namespace quellis {

double condition_number(const Eigen::MatrixXd& a) {
  const Eigen::VectorXd s = Eigen::JacobiSVD<Eigen::MatrixXd>(a).singularValues();
  if (s.size() == 0) return 1.0;
  const double smallest = s(s.size() - 1);
  if (!(smallest > 0.0)) return INFINITY;
  return s(0) / smallest;
}

}  // namespace quellis
