// The Galerkin divergence speed: the reference table (docs/worked_examples.md,
// example 2), the
// matrices against hand integration, the prismatic wing against its closed
// form, and no divergence without a positive eccentricity.
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "quellis/solver/convergence_study.h"
#include "quellis/solver/divergence_speed.h"
#include "quellis/solver/errors.h"
#include "quellis/solver/exact_divergence.h"
#include "quellis/solver/galerkin_matrices.h"
#include "quellis/solver/wing_geometry.h"
#include "tests/reference_values.h"

namespace quellis {
namespace {

WingParameters reference_with_M(int M) {
  WingParameters p;
  p.M = M;
  return p;
}

struct ReferenceSpeed {
  int M;
  double V_D;
};

class ReferenceWing : public testing::TestWithParam<ReferenceSpeed> {};

TEST_P(ReferenceWing, DivergenceSpeedMatchesTheReferenceTable) {
  const DivergenceResult r = divergence_speed(reference_with_M(GetParam().M));
  EXPECT_NEAR(r.V_D, GetParam().V_D, 1e-5);
  EXPECT_NEAR(r.q_D, 0.5 * 1.225 * r.V_D * r.V_D, 1e-9 * r.q_D);
  EXPECT_LT(r.eigen_residual, 1e-7);
  EXPECT_GE(r.eigen_residual, 0.0);
}

TEST_P(ReferenceWing, CriticalModeIsOneAtTheTip) {
  const DivergenceResult r = divergence_speed(reference_with_M(GetParam().M));
  ASSERT_TRUE(r.mode_coeff.has_value());
  ASSERT_EQ(r.mode_coeff->size(), GetParam().M);
  EXPECT_NEAR(r.mode_coeff->sum(), 1.0, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(MOneToSix, ReferenceWing,
                         testing::Values(ReferenceSpeed{1, test_support::galerkin_V_D[0]},
                                         ReferenceSpeed{2, test_support::galerkin_V_D[1]},
                                         ReferenceSpeed{3, test_support::galerkin_V_D[2]},
                                         ReferenceSpeed{4, test_support::galerkin_V_D[3]},
                                         ReferenceSpeed{5, test_support::galerkin_V_D[4]},
                                         ReferenceSpeed{6, test_support::galerkin_V_D[5]}));

TEST(GalerkinMatrices, ReferenceWingMatricesAreSymmetricAndSized) {
  const GalerkinMatrices m = galerkin_matrices(WingParameters{});
  ASSERT_EQ(m.Ks.rows(), 4);
  ASSERT_EQ(m.Ka.cols(), 4);
  ASSERT_EQ(m.F.size(), 4);
  EXPECT_EQ(m.Ks, m.Ks.transpose());
  EXPECT_EQ(m.Ka, m.Ka.transpose());
  EXPECT_GT(m.cond_Ks, 1.0);
  EXPECT_TRUE(std::isfinite(m.cond_Ks));
}

// The convergence study relies on it: phi_j does not depend on M and the
// quadrature is the same, so fewer functions give the leading blocks.
TEST(GalerkinMatrices, FewerFunctionsGiveTheLeadingBlocksOfMore) {
  WingParameters tapered;
  WingParameters prismatic;
  prismatic.Ct = prismatic.Cr;
  for (WingParameters p : {tapered, prismatic}) {
    p.M = 6;
    const GalerkinMatrices six = galerkin_matrices(p);
    for (int M = 1; M < 6; ++M) {
      p.M = M;
      const GalerkinMatrices fewer = galerkin_matrices(p);
      EXPECT_LT((fewer.Ks - six.Ks.topLeftCorner(M, M)).norm(), 1e-14 * fewer.Ks.norm()) << M;
      EXPECT_LT((fewer.Ka - six.Ka.topLeftCorner(M, M)).norm(), 1e-14 * fewer.Ka.norm()) << M;
      EXPECT_LT((fewer.F - six.F.head(M)).norm(), 1e-14 * fewer.F.norm()) << M;
    }
  }
}

TEST(GalerkinMatrices, OneFunctionMatchesHandIntegration) {
  // phi = 1 - (1 - y/L)^2, c = Cr (prismatic): closed-form integrals.
  WingParameters p;
  p.Ct = p.Cr;
  p.M = 1;
  const GalerkinMatrices m = galerkin_matrices(p);
  const double L = p.L, c = p.Cr;
  const double gj = p.G() * p.k_J() * p.t * c * c * c;
  EXPECT_NEAR(m.Ks(0, 0), gj * 4.0 / (3.0 * L), 1e-9 * m.Ks(0, 0));
  EXPECT_NEAR(m.Ka(0, 0), p.ag * p.e * c * c * 8.0 * L / 15.0, 1e-12);
  const double f0 = p.ag * p.e * p.alpha_deg * std::numbers::pi / 180.0;
  EXPECT_NEAR(m.F(0), c * c * f0 * 2.0 * L / 3.0, 1e-12);
  EXPECT_EQ(m.cond_Ks, 1.0);
}

TEST(DivergenceSpeed, PrismaticWingMatchesTheClosedForm) {
  WingParameters p;
  p.Ct = p.Cr;
  p.M = 5;
  const double J = torsion_constant(p, 0.0);
  const double analytic =
      std::numbers::pi / (2.0 * p.L) * std::sqrt(2.0 * p.G() * J / (p.rho * p.ag * p.e * p.Cr * p.Cr));
  EXPECT_LT(std::abs(divergence_speed(p).V_D - analytic) / analytic, 1e-7);
}

class NoDivergence : public testing::TestWithParam<double> {};

TEST_P(NoDivergence, ZeroOrNegativeEccentricityNeverDiverges) {
  WingParameters p;
  p.e = GetParam();
  const DivergenceResult r = divergence_speed(p);
  EXPECT_TRUE(std::isinf(r.V_D) && r.V_D > 0);
  EXPECT_TRUE(std::isinf(r.q_D) && r.q_D > 0);
  EXPECT_FALSE(r.mode_coeff.has_value());
  EXPECT_EQ(r.eigen_residual, 0.0);
  EXPECT_FALSE(r.diverges());
  EXPECT_EQ(r.matrices.Ks.rows(), 4);
}

INSTANTIATE_TEST_SUITE_P(ZeroAndNegative, NoDivergence, testing::Values(0.0, -0.1, -1.0));

// Whether a wing diverges does not depend on the size of its numbers: a tiny
// eccentricity or a huge taper still diverges (at a very high speed), as the
// exact solution says.
TEST(DivergenceSpeed, GalerkinAndExactSolutionAgreeOnDivergenceAtExtremeScales) {
  struct Case {
    const char* name;
    double WingParameters::*member;
    double value;
  };
  for (const Case c :
       {Case{"e = 1e-14", &WingParameters::e, 1e-14}, Case{"Ct = 8e100", &WingParameters::Ct, 8e100},
        Case{"t = 1e-12", &WingParameters::t, 1e-12}, Case{"G = 1e-6 GPa", &WingParameters::G_GPa, 1e-6}}) {
    WingParameters p;
    p.*c.member = c.value;
    const ExactDivergence exact = exact_divergence(p);
    const DivergenceResult galerkin = divergence_speed(p);
    EXPECT_TRUE(exact.diverges()) << c.name;
    EXPECT_EQ(galerkin.diverges(), exact.diverges()) << c.name;
  }
}

TEST(DivergenceSpeed, GivenMatricesAreUsedUnchangedWithoutValidating) {
  const WingParameters p;
  const GalerkinMatrices m = galerkin_matrices(p);
  WingParameters unchecked = p;
  unchecked.alpha_deg = NAN;  // would fail validation; only rho is used
  const DivergenceResult r = divergence_speed(unchecked, m);
  EXPECT_NEAR(r.V_D, test_support::galerkin_V_D_M4, test_support::galerkin_V_D_tolerance);
  EXPECT_EQ(r.matrices.Ks, m.Ks);
}

TEST(DivergenceSpeed, InvalidParametersFailBeforeSolving) {
  WingParameters p;
  p.M = 7;
  EXPECT_THROW(divergence_speed(p), InputError);
}

TEST(DivergenceSpeed, IndefiniteStiffnessIsAnInputError) {
  GalerkinMatrices m = galerkin_matrices(WingParameters{});
  m.Ks(0, 0) = -1.0;
  try {
    divergence_speed(WingParameters{}, m);
    FAIL() << "no error";
  } catch (const InputError& error) {
    EXPECT_STREQ(error.what(), "Strukturna matrica Ks nije pozitivno definitna.");
  }
  EXPECT_THROW(divergence_eigenvalues(m), InputError);
}

// A span of 1e308 m is valid input, but its matrices are not numbers any more:
// the failed eigen solution is said in Serbian, and with the word callers look for.
TEST(DivergenceSpeed, AFailedEigenSolutionIsASingularLinearAlgebraError) {
  WingParameters p;
  p.L = 1e308;
  const GalerkinMatrices m = galerkin_matrices(p);
  for (const auto& solve : std::vector<std::function<void()>>{
           [&] { divergence_speed(p, m); }, [&] { divergence_eigenvalues(m); }, [&] { convergence_study(p); }}) {
    try {
      solve();
      FAIL() << "no error";
    } catch (const LinAlgError& error) {
      EXPECT_STREQ(error.what(),
                   "Resavanje problema sopstvenih vrednosti nije uspelo (singularna ili lose uslovljena matrica; "
                   "singular).");
    }
  }
}

TEST(DivergenceEigenvalues, LargestIsTheInverseDivergencePressure) {
  const WingParameters p;
  const DivergenceResult r = divergence_speed(p);
  const std::vector<double> mu = divergence_eigenvalues(r.matrices);
  ASSERT_EQ(mu.size(), 4u);
  EXPECT_TRUE(std::is_sorted(mu.begin(), mu.end()));
  EXPECT_NEAR(mu.back(), 1.0 / r.q_D, 1e-12 / r.q_D);
}

}  // namespace
}  // namespace quellis
