#include "quellis/solver/tip_twist_modes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include <Eigen/Eigenvalues>

namespace quellis {
namespace {

// Limits of the modal sum, found against direct solves over many wings: its
// relative difference from them stays below 1e-12 inside these. Rounding grows
// with the condition of Ks, with the nearness of a pole and with terms that
// cancel, so their product is bounded; beyond it (more basis functions, long
// tapered wings, speeds next to a pole or where the twist changes sign) the
// direct solve answers.
constexpr double min_pole_distance = 0.02;  // min |1 - q mu_i|
constexpr double max_amplification = 1e6;   // cond(Ks) * max|1 - q mu| / min|1 - q mu| * sum|t_i| / |sum t_i|
// The direct solve refuses a matrix with a condition number above 1e13 or a
// smallest singular value below 1e-13 of Ks'; the modal sum keeps far away.
constexpr double max_condition = 1e11;
constexpr double safe_magnitude = 1e250;
constexpr double max_coefficient_cancellation = 1e3;  // max|a_j| bound / |sum a_j|

double max_abs(const Eigen::MatrixXd& a) { return a.size() == 0 ? 0.0 : a.cwiseAbs().maxCoeff(); }

}  // namespace

TipTwistModes::TipTwistModes(const GalerkinMatrices& m) {
  if (m.Ks.rows() == 0 || !m.Ks.allFinite() || !m.Ka.allFinite() || !m.F.allFinite()) return;
  const Eigen::GeneralizedSelfAdjointEigenSolver<Eigen::MatrixXd> eig(m.Ka, m.Ks,
                                                                      Eigen::ComputeEigenvectors | Eigen::Ax_lBx);
  if (eig.info() != Eigen::Success) return;
  const Eigen::MatrixXd& v = eig.eigenvectors();
  const Eigen::VectorXd v_F = v.transpose() * m.F;
  mu_ = eig.eigenvalues();
  tip_load_ = v.colwise().sum().transpose().cwiseProduct(v_F);
  coeff_bound_ = v.cwiseAbs().colwise().maxCoeff().transpose().cwiseProduct(v_F.cwiseAbs());
  const Eigen::VectorXd ks_eigenvalues =
      Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd>(m.Ks, Eigen::EigenvaluesOnly).eigenvalues();
  if (!(ks_eigenvalues.minCoeff() > 0.0)) return;
  cond_Ks_ = ks_eigenvalues.maxCoeff() / ks_eigenvalues.minCoeff();
  max_abs_Ks_ = max_abs(m.Ks);
  max_abs_Ka_ = max_abs(m.Ka);
  max_abs_F_ = max_abs(m.F);
  usable_ = mu_.allFinite() && tip_load_.allFinite() && std::isfinite(cond_Ks_);
}

std::optional<double> TipTwistModes::tip_twist(double q) const {
  if (!usable_ || !(q >= 0.0) || !std::isfinite(q)) return std::nullopt;
  // The direct solve's matrix and load stay far inside the range of double.
  if (!(q * max_abs_Ka_ + max_abs_Ks_ < safe_magnitude && q * max_abs_F_ < safe_magnitude)) return std::nullopt;
  double nearest = std::numeric_limits<double>::infinity();
  double farthest = 0.0;
  double sum = 0.0;
  double sum_abs = 0.0;
  double bound = 0.0;
  for (Eigen::Index i = 0; i < mu_.size(); ++i) {
    const double gap = 1.0 - q * mu_(i);
    nearest = std::min(nearest, std::abs(gap));
    farthest = std::max(farthest, std::abs(gap));
    const double term = tip_load_(i) / gap;
    sum += term;
    sum_abs += std::abs(term);
    bound += coeff_bound_(i) / std::abs(gap);
  }
  if (!(nearest >= min_pole_distance) || cond_Ks_ * farthest > max_condition * nearest) return std::nullopt;
  if (!(cond_Ks_ * farthest * sum_abs <= max_amplification * nearest * std::abs(sum))) return std::nullopt;
  if (!(q * bound < safe_magnitude)) return std::nullopt;
  // A tip twist far below its coefficients is what is left of their cancelling
  // sum, round-off in either method.
  if (!(max_coefficient_cancellation * std::abs(sum) >= bound)) return std::nullopt;
  return q * sum * (180.0 / std::numbers::pi);
}

}  // namespace quellis
