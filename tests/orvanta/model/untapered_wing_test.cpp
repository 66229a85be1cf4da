// The untapered wing (l_n = l_s, k = 0) is the limit of the tapered ones. The
// stiffness integrals are checked against their series in k about zero,
//   ∫ dy/l³     = (y/l_s³)    Σ (n+2)/2       xⁿ,   x = k y / l_s,
//   ∫ dy/(J l⁴) = (y/(J l_s⁴)) Σ (n+2)(n+3)/6 xⁿ,
// which follow from expanding (1 − k s/l_s)^(−m) under the integral; the
// closed forms (1/(2k))(1/l² − 1/l_s²) and (1/(3kJ))(1/l³ − 1/l_s³) lose
// half their digits to cancellation at k = 1e-9.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "orvanta/model/section_core.h"
#include "orvanta/model/section_model.h"
#include "tests/orvanta/model/model_test_support.h"

namespace orvanta {
namespace {

constexpr double ls = 0.8;
constexpr double y_char = 3.5;

double series(double k, int power) {
  const double x = k * y_char / ls;
  double sum = 0.0;
  double x_n = 1.0;
  for (int n = 0; n < 6; ++n, x_n *= x) {
    sum += (power == 3 ? (n + 2) / 2.0 : (n + 2) * (n + 3) / 6.0) * x_n;
  }
  return sum;
}

TEST(UntaperedWing, StiffnessIntegralsFollowTheirSeriesInK) {
  constexpr double J_coeff = 0.0005324552;
  for (double k : {0.0, 1e-13, -1e-13, 1e-9, -1e-9, 1e-6, -1e-6}) {
    SCOPED_TRACE(k);
    const double l_char = ls - k * y_char;
    const double thin = thin_wall_stiffness_integral(y_char, ls, l_char);
    EXPECT_NEAR(thin, y_char / (ls * ls * ls) * series(k, 3), 1e-9 * thin);
    const double solid = solid_stiffness_integral(y_char, J_coeff, ls, l_char);
    EXPECT_NEAR(solid, y_char / (J_coeff * ls * ls * ls * ls) * series(k, 4), 1e-9 * solid);
  }
}

// A hand calculation of the default torsion box with l_n = l_s = 0.8 m:
// I = y_char/l_s³ = 3.5/0.512; J_coeff = 4 (0.5 · 0.12)² / (0.12 · 2000 + 0.5 · 2000);
// S = 8 m², e · l = 0.2 m, dC_z/dα = 1.5/(18 π/180).
TEST(UntaperedWing, TorsionBoxEqualsTheHandCalculation) {
  const auto r = std::get<TorsionBoxResults>(
      compute_section(ModelKind::TorsionBox, test_support::inputs_with(ModelKind::TorsionBox, {{"ln", "0.8"}})));
  const double J_coeff = 4.0 * 0.06 * 0.06 / 1240.0;
  const double C = J_coeff * 2.769e10 / (3.5 / 0.512);
  const double denominator = 1.225 * (1.5 / (18.0 * std::numbers::pi / 180.0)) * 8.0 * 0.2;
  EXPECT_EQ(r.k, 0.0);
  EXPECT_NEAR(r.integral_value, 3.5 / 0.512, 1e-14);
  EXPECT_NEAR(r.V_div, std::sqrt(2.0 * C / denominator), 1e-10);
}

// Every model: the speed of the untapered wing is where the slightly tapered
// ones tend.
TEST(UntaperedWing, EveryModelIsContinuousAtZeroTaper) {
  for (ModelKind kind : {ModelKind::TorsionBox, ModelKind::SolidRect, ModelKind::FullNaca, ModelKind::NacaBox}) {
    SCOPED_TRACE(model_cli_name(kind));
    const auto speed = [kind](const char* ln) {
      return std::visit([](const auto& r) { return r.V_div; },
                        compute_section(kind, test_support::inputs_with(kind, {{"ln", ln}})));
    };
    const double untapered = speed("0.8");
    EXPECT_NEAR(speed("0.799999999"), untapered, 1e-8 * untapered);
    EXPECT_NEAR(speed("0.7999"), untapered, 1e-3 * untapered);
  }
}

}  // namespace
}  // namespace orvanta
