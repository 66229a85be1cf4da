// The modal tip twist against the direct solve it replaces in the tip-twist
// curve: wings from the reference wing's inputs varied in the ways that move
// the poles, the conditioning and the sign of the twist.
#include "quellis/solver/tip_twist_modes.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "quellis/solver/galerkin_matrices.h"
#include "quellis/solver/tip_twist_curve.h"
#include "quellis/solver/twist_distribution.h"

namespace quellis {
namespace {

struct Wing {
  std::string name;
  WingParameters p;
  double V_max;
};

std::vector<Wing> wings() {
  std::vector<Wing> list;
  for (int M = 1; M <= 6; ++M) {
    WingParameters p;
    p.M = M;
    list.push_back({"reference M=" + std::to_string(M), p, 300.0});
  }
  WingParameters six;
  six.M = 6;
  list.push_back({"M=6 through the higher poles", six, 3000.0});
  WingParameters thin;
  thin.t = 0.0002;
  list.push_back({"thin walls", thin, 200.0});
  WingParameters forward;
  forward.e = -0.1;
  list.push_back({"no divergence", forward, 500.0});
  WingParameters cambered;
  cambered.Cmac = -0.05;
  cambered.alpha_deg = 2.0;
  list.push_back({"twist changes sign", cambered, 400.0});
  WingParameters long_wing;
  long_wing.L = 15.0;
  long_wing.Ct = 0.2;
  long_wing.M = 5;
  list.push_back({"long, strongly tapered", long_wing, 300.0});
  return list;
}

// The direct solve as the curve made it before the modal sum: NaN where it fails.
double direct_tip_twist(const WingParameters& p, const GalerkinMatrices& m, double V) {
  try {
    return twist_distribution(p, m, V, 2).twist.back();
  } catch (const std::exception&) {
    return std::nan("");
  }
}

TEST(TipTwistModes, TheCurveAgreesWithDirectSolvesToOnePartIn1e12) {
  for (const Wing& wing : wings()) {
    const GalerkinMatrices m = galerkin_matrices(wing.p);
    const TipTwistCurve curve = tip_twist_curve(wing.p, m, wing.V_max);
    for (std::size_t k = 0; k < curve.speeds.size(); ++k) {
      const double V = curve.speeds[k];
      const double value = curve.tip_twist[k];
      if (std::isnan(V) || std::isnan(value)) continue;
      const double direct = direct_tip_twist(wing.p, m, V);
      ASSERT_TRUE(std::isfinite(direct)) << wing.name << " V=" << V;
      EXPECT_LE(std::abs(value - direct), 1e-12 * std::abs(direct)) << wing.name << " V=" << V;
    }
  }
}

TEST(TipTwistModes, CarriesMostOfTheCurveAndLeavesThePolesToTheDirectSolve) {
  const WingParameters p;
  const GalerkinMatrices m = galerkin_matrices(p);
  const TipTwistModes modes(m);
  const double pole = pole_speeds(p, m, 1e6).front();
  int modal = 0;
  for (int i = 0; i <= 1000; ++i) {
    const double V = 0.3 * i;
    if (modes.tip_twist(0.5 * p.rho * V * V)) ++modal;
  }
  EXPECT_GT(modal, 850);  // 887 of the 1001 speeds to 300 m/s
  EXPECT_FALSE(modes.tip_twist(0.5 * p.rho * pole * pole));
  EXPECT_FALSE(modes.tip_twist(std::nan("")));
  EXPECT_FALSE(modes.tip_twist(-1.0));
}

}  // namespace
}  // namespace quellis
