#include "quellis/solver/basis.h"

#include <cmath>

#include "common/language/language.h"
#include "quellis/solver/errors.h"
#include "quellis/solver/parameter_fields.h"

namespace quellis {

BasisValues basis(const WingParameters& p, const std::vector<double>& y) {
  if (!(p.L > 0.0)) throw InputError(language::format("Parametar {} mora biti pozitivan.", field_label("L")));
  const Eigen::Index n = static_cast<Eigen::Index>(y.size());
  BasisValues b{Eigen::MatrixXd(n, p.M), Eigen::MatrixXd(n, p.M)};
  for (Eigen::Index k = 0; k < n; ++k) {
    const double s = 1.0 - y[static_cast<std::size_t>(k)] / p.L;
    double s_pow_j = s;  // (1 - y/L)^j
    for (int j = 1; j <= p.M; ++j) {
      b.phi(k, j - 1) = 1.0 - s_pow_j * s;
      b.dphi(k, j - 1) = (j + 1) / p.L * s_pow_j;
      s_pow_j *= s;
    }
  }
  return b;
}

std::vector<double> basis_series(const WingParameters& p, const Eigen::VectorXd& coeff, const std::vector<double>& y) {
  if (!(p.L > 0.0)) throw InputError(language::format("Parametar {} mora biti pozitivan.", field_label("L")));
  std::vector<double> values;
  values.reserve(y.size());
  for (double station : y) {
    const double s = 1.0 - station / p.L;
    double s_pow = s * s;  // (1 - y/L)^(j+1)
    double sum = 0.0;
    for (Eigen::Index j = 0; j < coeff.size(); ++j) {
      sum += coeff(j) * (1.0 - s_pow);
      s_pow *= s;
    }
    values.push_back(sum);
  }
  return values;
}

}  // namespace quellis
