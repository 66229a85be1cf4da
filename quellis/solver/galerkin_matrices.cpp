#include "quellis/solver/galerkin_matrices.h"

#include <algorithm>
#include <numbers>
#include <vector>

#include "quellis/solver/basis.h"
#include "quellis/solver/gauss_legendre.h"
#include "quellis/solver/linear_algebra.h"
#include "quellis/solver/validate.h"
#include "quellis/solver/wing_geometry.h"

namespace quellis {

namespace {

// Integrands are polynomials of degree <= 16; 16 nodes integrate them exactly.
constexpr int least_nodes = 16;

// The rule of every allowed M, computed once.
QuadratureRule rule_for(int M) {
  static const QuadratureRule least = gauss_legendre(least_nodes);
  const int nodes = std::max(least_nodes, M + 3);
  return nodes == least_nodes ? least : gauss_legendre(nodes);
}

}  // namespace

GalerkinMatrices galerkin_matrices(const WingParameters& p) {
  GalerkinMatrices m = galerkin_matrices_without_condition(p);
  m.cond_Ks = condition_number(m.Ks);
  return m;
}

GalerkinMatrices galerkin_matrices_without_condition(const WingParameters& p) {
  validate(p);
  const QuadratureRule rule = rule_for(p.M);
  const std::size_t n = rule.nodes.size();
  std::vector<double> y(n);
  Eigen::VectorXd w(static_cast<Eigen::Index>(n));
  for (std::size_t k = 0; k < n; ++k) {
    y[k] = (rule.nodes[k] + 1.0) * p.L / 2.0;
    w(static_cast<Eigen::Index>(k)) = rule.weights[k] * p.L / 2.0;
  }
  const BasisValues b = basis(p, y);
  const double stiffness = p.G() * p.k_J() * p.t;
  const double alpha_rad = p.alpha_deg * std::numbers::pi / 180.0;
  const double f0 = p.ag * p.e * alpha_rad + p.Cmac;

  Eigen::VectorXd c2(static_cast<Eigen::Index>(n));
  Eigen::VectorXd gj(static_cast<Eigen::Index>(n));
  for (std::size_t k = 0; k < n; ++k) {
    const double c = chord(p, y[k]);
    c2(static_cast<Eigen::Index>(k)) = c * c;
    gj(static_cast<Eigen::Index>(k)) = stiffness * c * c * c;
  }
  GalerkinMatrices m;
  m.Ks = b.dphi.transpose() * (w.cwiseProduct(gj)).asDiagonal() * b.dphi;
  m.Ka = b.phi.transpose() * (w.cwiseProduct(c2) * (p.ag * p.e)).asDiagonal() * b.phi;
  m.F = b.phi.transpose() * (w.cwiseProduct(c2) * f0);
  m.Ks = ((m.Ks + m.Ks.transpose()) / 2.0).eval();
  m.Ka = ((m.Ka + m.Ka.transpose()) / 2.0).eval();
  return m;
}

}  // namespace quellis
