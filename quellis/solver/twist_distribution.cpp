#include "quellis/solver/twist_distribution.h"

#include <cmath>
#include <numbers>

#include <Eigen/Eigenvalues>
#include <Eigen/LU>

#include "common/language/language.h"
#include "common/numtext/numtext.h"
#include "quellis/solver/basis.h"
#include "quellis/solver/errors.h"
#include "quellis/solver/parameter_fields.h"
#include "quellis/solver/wing_geometry.h"

namespace quellis {
namespace {

// Too close to a divergence pole: relative to K itself, or (for M = 1, where
// the condition number of a 1x1 matrix is always 1) relative to Ks.
// K and Ks are symmetric, so their singular values are the absolute eigenvalues
// (several times cheaper than an SVD; the tip-twist curve runs this a thousand times).
Eigen::VectorXd symmetric_singular_values(const Eigen::MatrixXd& a) {
  return Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd>(a, Eigen::EigenvaluesOnly).eigenvalues().cwiseAbs();
}

void check_not_singular(const Eigen::MatrixXd& K, const Eigen::MatrixXd& Ks, double V) {
  const Eigen::VectorXd s = symmetric_singular_values(K);
  const double s_max = s.maxCoeff();
  const double s_min = s.minCoeff();
  const bool ill_conditioned = !(s_min > 0.0) || s_max / s_min > 1e13;
  // The Frobenius norm bounds the largest singular value of Ks from above,
  // so the exact value is needed only close to a pole.
  const bool near_ks_scale = s_min < 1e-13 * Ks.norm() && s_min < 1e-13 * symmetric_singular_values(Ks).maxCoeff();
  if (ill_conditioned || near_ks_scale) {
    throw NearSingularError(
        language::format("Singularna ili numericki skoro singularna matrica pri V = {} m/s.", numtext::general(V, 9)));
  }
}

// Inputs so large that the load or the twist leave the range of double.
void require_no_overflow(bool finite) {
  if (!finite) {
    throw LinAlgError(
        language::format("Vrednosti uvijanja izlaze iz opsega brojeva (nisu konacne); proveri {}, {} i brzinu.",
                         field_label("Cmac"), field_label("e")));
  }
}

// The system is scaled by a power of two that brings its largest entry near 1:
// exact, so ordinary systems solve to the same bits, while the elimination of
// a system near the top of the number range no longer overflows on the way.
Eigen::VectorXd solve(const Eigen::MatrixXd& K, const Eigen::VectorXd& rhs) {
  const double largest = K.cwiseAbs().maxCoeff();
  const double scale = largest > 0.0 ? std::ldexp(1.0, -std::ilogb(largest)) : 1.0;
  const Eigen::FullPivLU<Eigen::MatrixXd> lu(scale * K);
  if (!lu.isInvertible()) {
    throw SingularSolveError(
        language::text("Resavanje sistema za uvijanje nije uspelo (singularna matrica; singular)."));
  }
  const Eigen::VectorXd a = lu.solve(scale * rhs);
  require_no_overflow(a.allFinite());
  return a;
}

}  // namespace

TwistDistribution twist_distribution(const WingParameters& p, const GalerkinMatrices& m, double V, int n_points) {
  if (!std::isfinite(V) || V < 0.0) throw InputError(language::text("Brzina V mora biti konacna i nenegativna."));
  if (n_points < 2) throw InputError(language::text("n_points mora biti najmanje 2."));
  const double q = 0.5 * p.rho * V * V;
  const Eigen::MatrixXd K = m.Ks - q * m.Ka;
  const Eigen::VectorXd load = q * m.F;
  // Loads beyond the number range are an overflow, not a (nearly) singular matrix.
  require_no_overflow(K.allFinite() && load.allFinite());
  check_not_singular(K, m.Ks, V);
  const Eigen::VectorXd a = solve(K, load);

  TwistDistribution result;
  result.stations = span_stations(p.L, n_points);
  result.twist = basis_series(p, a, result.stations);
  for (double& value : result.twist) {
    value *= 180.0 / std::numbers::pi;
    require_no_overflow(std::isfinite(value));
  }
  return result;
}

}  // namespace quellis
