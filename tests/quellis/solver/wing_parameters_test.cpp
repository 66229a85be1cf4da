// The reference wing and its geometry: derived values, chord, torsion constant,
// stations and the Galerkin basis. Numbers follow from the reference
// inputs of docs/worked_examples.md, example 2 (L 5 m, Cr 0.8 m, Ct 0.5 m, t 1 mm, G 27.69 GPa) by the
// closed forms written beside them.
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "quellis/solver/basis.h"
#include "quellis/solver/errors.h"
#include "quellis/solver/gauss_legendre.h"
#include "quellis/solver/wing_geometry.h"
#include "quellis/solver/wing_parameters.h"

namespace quellis {
namespace {

TEST(WingParameters, ReferenceWingDerivedValues) {
  const WingParameters p;
  EXPECT_NEAR(p.k_J(), 0.011612903225806452, 1e-14);
  EXPECT_DOUBLE_EQ(p.S_full(), 6.5);
  EXPECT_DOUBLE_EQ(p.ag, 4.7746482927568605);
  EXPECT_DOUBLE_EQ(p.ag, 1.5 / (18.0 * std::numbers::pi / 180.0));
  EXPECT_DOUBLE_EQ(p.G(), 27.69e9);
  EXPECT_EQ(p.M, 4);
}

TEST(WingParameters, RealFieldsFollowFieldOrder) {
  const char* names[] = {"L",     "Cr", "Ct", "x_front", "x_rear",    "h_rel", "t",
                         "G_GPa", "ag", "e",  "rho",     "alpha_deg", "Cmac"};
  ASSERT_EQ(real_fields().size(), std::size(names));
  for (std::size_t i = 0; i < std::size(names); ++i) EXPECT_EQ(real_fields()[i].name, names[i]);
}

TEST(WingGeometry, ChordTapersLinearlyFromRootToTip) {
  const WingParameters p;
  EXPECT_DOUBLE_EQ(chord(p, 0.0), 0.8);
  EXPECT_DOUBLE_EQ(chord(p, 2.5), 0.65);
  EXPECT_DOUBLE_EQ(chord(p, 5.0), 0.5);
  const std::vector<double> c = chord(p, std::vector<double>{0.0, 5.0});
  EXPECT_EQ(c, (std::vector<double>{0.8, 0.5}));
}

TEST(WingGeometry, TorsionConstantOfTheClosedBox) {
  const WingParameters p;
  // w = 0.5 c, h = 0.12 c: J = 2 t w^2 h^2 / (w + h)
  const double w = 0.5 * 0.8, h = 0.12 * 0.8;
  EXPECT_NEAR(torsion_constant(p, 0.0), 2 * 0.001 * w * w * h * h / (w + h), 1e-20);
  EXPECT_NEAR(torsion_constant(p, 5.0), 0.011612903225806452 * 0.001 * 0.125, 1e-20);
  EXPECT_EQ(torsion_constant(p, std::vector<double>{1.0, 2.0}).size(), 2u);
}

TEST(WingGeometry, SpanStationsIncludeBothEnds) {
  const std::vector<double> y = span_stations(5.0, 201);
  ASSERT_EQ(y.size(), 201u);
  EXPECT_EQ(y.front(), 0.0);
  EXPECT_EQ(y.back(), 5.0);
  EXPECT_DOUBLE_EQ(y[100], 2.5);
}

TEST(Basis, EveryFunctionIsZeroAtRootOneAtTipWithFlatTip) {
  WingParameters p;
  p.M = 6;
  const BasisValues b = basis(p, {0.0, 2.0, 5.0});
  for (int j = 0; j < 6; ++j) {
    EXPECT_EQ(b.phi(0, j), 0.0);
    EXPECT_EQ(b.phi(2, j), 1.0);
    EXPECT_EQ(b.dphi(2, j), 0.0);
    EXPECT_DOUBLE_EQ(b.dphi(0, j), (j + 2) / 5.0);
    EXPECT_DOUBLE_EQ(b.phi(1, j), 1.0 - std::pow(0.6, j + 2));
  }
}

TEST(Basis, SeriesAtTheTipIsTheSumOfCoefficients) {
  const WingParameters p;
  Eigen::VectorXd a(3);
  a << 0.5, -0.25, 2.0;
  EXPECT_DOUBLE_EQ(basis_series(p, a, {5.0}).front(), 2.25);
  EXPECT_EQ(basis_series(p, a, {0.0}).front(), 0.0);
}

TEST(Basis, ZeroSpanIsAnInputError) {
  WingParameters p;
  p.L = 0.0;
  EXPECT_THROW(basis(p, {0.0}), InputError);
}

TEST(GaussLegendre, SixteenPointsIntegrateDegree31Exactly) {
  const QuadratureRule rule = gauss_legendre(16);
  ASSERT_EQ(rule.nodes.size(), 16u);
  double weights = 0.0, x30 = 0.0, x31 = 0.0;
  for (std::size_t k = 0; k < 16; ++k) {
    weights += rule.weights[k];
    x30 += rule.weights[k] * std::pow(rule.nodes[k], 30);
    x31 += rule.weights[k] * std::pow(rule.nodes[k], 31);
  }
  EXPECT_NEAR(weights, 2.0, 1e-14);
  EXPECT_NEAR(x30, 2.0 / 31.0, 1e-14);
  EXPECT_NEAR(x31, 0.0, 1e-14);
  EXPECT_LT(rule.nodes.front(), rule.nodes.back());
}

TEST(GaussLegendre, KnownThreePointRule) {
  const QuadratureRule rule = gauss_legendre(3);
  EXPECT_NEAR(rule.nodes[0], -std::sqrt(0.6), 1e-15);
  EXPECT_EQ(rule.nodes[1], 0.0);
  EXPECT_NEAR(rule.weights[0], 5.0 / 9.0, 1e-15);
  EXPECT_NEAR(rule.weights[1], 8.0 / 9.0, 1e-15);
}

}  // namespace
}  // namespace quellis
