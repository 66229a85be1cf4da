#include "quellis/solver/divergence_speed.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <Eigen/Cholesky>
#include <Eigen/Eigenvalues>

#include "common/language/language.h"
#include "quellis/solver/divergence_pressure.h"
#include "quellis/solver/errors.h"

namespace quellis {
namespace {

// Lower Cholesky factor of Ks and H = Lc^-1 Ka Lc^-T, symmetrized.
struct ReducedProblem {
  Eigen::MatrixXd Lc;
  Eigen::MatrixXd H;
};

[[noreturn]] void eigen_solution_failed() {
  throw LinAlgError(
      language::text("Resavanje problema sopstvenih vrednosti nije uspelo (singularna ili lose uslovljena matrica; "
                     "singular)."));
}

ReducedProblem reduce(const GalerkinMatrices& m) {
  const Eigen::LLT<Eigen::MatrixXd> llt(m.Ks);
  if (llt.info() != Eigen::Success) {
    throw InputError(language::text("Strukturna matrica Ks nije pozitivno definitna."));
  }
  ReducedProblem r;
  r.Lc = llt.matrixL();
  const Eigen::MatrixXd Lc_inv =
      r.Lc.triangularView<Eigen::Lower>().solve(Eigen::MatrixXd::Identity(m.Ks.rows(), m.Ks.cols()));
  r.H = Lc_inv * m.Ka * Lc_inv.transpose();
  r.H = ((r.H + r.H.transpose()) / 2.0).eval();
  return r;
}

Eigen::VectorXd normalized_mode(Eigen::VectorXd a) {
  const double tip = a.sum();  // every basis function is 1 at the tip
  const double norm = a.norm();
  if (std::abs(tip) > 1e-12 * norm) return a / tip;
  if (norm > 0.0) return a / norm;
  return a;
}

// A positive eigenvalue counts unless it is round-off of the others: the test
// is relative to the eigenvalues' own magnitude, so it does not depend on the
// units (a wing with e = 1e-14 m still diverges, at a very high speed).
bool has_divergence_eigenvalue(double mu, const Eigen::VectorXd& mu_all) {
  const double scale = mu_all.cwiseAbs().maxCoeff();
  return mu > 10.0 * std::numeric_limits<double>::epsilon() * scale;
}

// The squares of a very stiff wing's entries (G = 1e300 Pa) leave the number
// range; the scaled norm takes them, and a norm in range is left as it is.
double norm_in_range(const Eigen::VectorXd& v) {
  const double norm = v.norm();
  return std::isfinite(norm) ? norm : v.stableNorm();
}

double relative_residual(const GalerkinMatrices& m, const Eigen::VectorXd& a, double q) {
  const Eigen::VectorXd ks_a = m.Ks * a;
  const Eigen::VectorXd qka_a = q * (m.Ka * a);
  return norm_in_range(ks_a - qka_a) / std::max(norm_in_range(ks_a) + norm_in_range(qka_a), 1e-30);
}

// The leading blocks of every allowed M are held without the heap.
constexpr Eigen::Index most_held_functions = 6;
using HeldSquare =
    Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::ColMajor, most_held_functions, most_held_functions>;

// q_D of the leading size x size block of H, +inf without divergence.
template <class Square>
double pressure_of_block(const Eigen::MatrixXd& H, Eigen::Index size) {
  // Only the vectors' accumulation is left out: the eigenvalues are computed alike.
  const Eigen::SelfAdjointEigenSolver<Square> eig(Square(H.topLeftCorner(size, size)), Eigen::EigenvaluesOnly);
  if (eig.info() != Eigen::Success) eigen_solution_failed();
  const Eigen::VectorXd mu_all = eig.eigenvalues();
  const double mu = mu_all(size - 1);
  return has_divergence_eigenvalue(mu, mu_all) ? 1.0 / mu : INFINITY;
}

}  // namespace

DivergenceResult divergence_speed(const WingParameters& p) { return divergence_speed(p, galerkin_matrices(p)); }

DivergenceResult divergence_speed(const WingParameters& p, const GalerkinMatrices& m) {
  const ReducedProblem r = reduce(m);
  const Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> eig(r.H);
  if (eig.info() != Eigen::Success) eigen_solution_failed();
  const Eigen::VectorXd& mu_all = eig.eigenvalues();  // ascending
  const Eigen::Index top = mu_all.size() - 1;
  const double mu = mu_all(top);

  DivergenceResult result;
  result.matrices = m;
  if (!has_divergence_eigenvalue(mu, mu_all)) return result;

  result.q_D = 1.0 / mu;
  result.V_D = divergence_speed_of_pressure(result.q_D, p.rho);
  const Eigen::VectorXd z = eig.eigenvectors().col(top);
  const Eigen::VectorXd a = r.Lc.transpose().triangularView<Eigen::Upper>().solve(z);
  result.mode_coeff = normalized_mode(a);
  result.eigen_residual = relative_residual(m, *result.mode_coeff, result.q_D);
  return result;
}

std::vector<double> leading_divergence_pressures(const GalerkinMatrices& m) {
  // The Cholesky factor of a leading block of Ks is the leading block of its
  // factor, and so is the inverse of a lower triangular matrix: the reduced
  // problem of m functions is the leading block of H.
  const ReducedProblem r = reduce(m);
  std::vector<double> pressures;
  for (Eigen::Index size = 1; size <= r.H.rows(); ++size) {
    pressures.push_back(size <= most_held_functions ? pressure_of_block<HeldSquare>(r.H, size)
                                                    : pressure_of_block<Eigen::MatrixXd>(r.H, size));
  }
  return pressures;
}

std::vector<double> divergence_eigenvalues(const GalerkinMatrices& m) {
  const ReducedProblem r = reduce(m);
  const Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> eig(r.H, Eigen::EigenvaluesOnly);
  if (eig.info() != Eigen::Success) eigen_solution_failed();
  const Eigen::VectorXd& mu = eig.eigenvalues();
  return {mu.data(), mu.data() + mu.size()};
}

}  // namespace quellis
