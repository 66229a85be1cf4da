// The exact divergence of the continuous model, checked against the closed form
// of the untapered wing, a first-order taper expansion, refined finite
// differences and the Galerkin values of the reference wing (speeds from
// docs/worked_examples.md, examples 2 and 3).

#include "quellis/solver/exact_divergence.h"

#include <cmath>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

#include "quellis/solver/convergence_study.h"
#include "quellis/solver/errors.h"
#include "quellis/solver/galerkin_error.h"
#include "quellis/solver/wing_geometry.h"
#include "tests/quellis/solver/finite_difference_divergence.h"
#include "tests/reference_values.h"

namespace quellis {
namespace {

WingParameters wing_with_chords(double Cr, double Ct) {
  WingParameters p;
  p.Cr = Cr;
  p.Ct = Ct;
  return p;
}

// q of the untapered wing of chord Cr: (π/2L)² G J / (ag e Cr²).
double untapered_pressure(const WingParameters& p) {
  const double quarter_wave = std::numbers::pi / (2.0 * p.L);
  return quarter_wave * quarter_wave * p.G() * torsion_constant(p, 0.0) / (p.ag * p.e * p.Cr * p.Cr);
}

TEST(ExactDivergence, UntaperedWingIsTheClosedForm) {
  const WingParameters p = wing_with_chords(0.8, 0.8);
  const double J = torsion_constant(p, 0.0);
  const double V = std::numbers::pi / (2.0 * p.L) * std::sqrt(2.0 * p.G() * J / (p.rho * p.ag * p.e * p.Cr * p.Cr));
  const ExactDivergence exact = exact_divergence(p);
  EXPECT_NEAR(exact.V_D, V, 1e-13 * V);
  EXPECT_NEAR(exact.q_D, 0.5 * p.rho * V * V, 1e-13 * exact.q_D);
}

// Rayleigh's quotient with θ = sin(πy/2L) gives, for c = Cr (1 + δ y/L),
// q = q₀ (1 + (1/2 − 10/π²) δ + O(δ²)). At these tapers the Bessel arguments
// are 10⁷ to 10¹⁰, where only the large-argument form keeps the phase.
TEST(ExactDivergence, NearlyUntaperedWingsFollowTheFirstOrderTaperTerm) {
  for (double delta : {-1e-9, 1e-9, -3e-7, 3e-7}) {
    const WingParameters p = wing_with_chords(0.8, 0.8 * (1.0 + delta));
    const double expected =
        untapered_pressure(p) * (1.0 + (0.5 - 10.0 / (std::numbers::pi * std::numbers::pi)) * delta);
    EXPECT_NEAR(exact_divergence(p).q_D / expected, 1.0, 1e-12) << "delta = " << delta;
  }
}

struct FiniteDifferenceCase {
  std::string name;
  double Cr, Ct;
  int cells;  // coarsest grid; then twice and four times as many
};

void PrintTo(const FiniteDifferenceCase& c, std::ostream* os) { *os << c.name; }

class ExactAgainstFiniteDifferences : public testing::TestWithParam<FiniteDifferenceCase> {};

TEST_P(ExactAgainstFiniteDifferences, AgreeToOneInAHundredMillion) {
  const WingParameters p = wing_with_chords(GetParam().Cr, GetParam().Ct);
  const test_support::Refinement fd = test_support::refine(p, GetParam().cells);
  EXPECT_NEAR(static_cast<double>(fd.observed_ratio()), 4.0, 0.05) << "not in the second-order range";
  const double exact = exact_divergence(p).q_D;
  EXPECT_NEAR(static_cast<double>(fd.extrapolated()) / exact, 1.0, 1e-8);
}

INSTANTIATE_TEST_SUITE_P(Wings, ExactAgainstFiniteDifferences,
                         testing::Values(FiniteDifferenceCase{"Reference", 0.8, 0.5, 400},
                                         FiniteDifferenceCase{"ReverseTaper", 0.5, 0.8, 400},
                                         FiniteDifferenceCase{"StrongTaper012", 0.8, 0.096, 400},
                                         FiniteDifferenceCase{"MildTaper097", 0.8, 0.776, 400},
                                         // The first root lies below the first scan step here.
                                         FiniteDifferenceCase{"ReverseTaperHundredfold", 0.8, 80.0, 3200}),
                         [](const auto& info) { return info.param.name; });

TEST(ExactDivergence, GalerkinSpeedsApproachItFromAboveMonotonically) {
  const std::vector<ConvergenceRow> rows = convergence_study(WingParameters{});
  const double exact = exact_divergence(WingParameters{}).V_D;
  ASSERT_EQ(rows.size(), 6u);
  for (std::size_t i = 0; i + 1 < rows.size(); ++i) EXPECT_GT(rows[i].V_D, rows[i + 1].V_D) << "M = " << rows[i].M;
  EXPECT_GT(rows.back().V_D, exact);
  EXPECT_NEAR(exact, test_support::exact_V_D, test_support::galerkin_V_D_tolerance);
}

// Span, chord size and the section and material constants only scale the
// pressures of both methods, so the Galerkin error depends on Ct/Cr alone.
TEST(ExactDivergence, GalerkinErrorDependsOnTheTaperRatioOnly) {
  WingParameters scaled = wing_with_chords(1.6, 1.0);  // the reference taper ratio 0.625
  scaled.L = 12.0;
  scaled.t = 0.002;
  scaled.G_GPa = 70.0;
  scaled.e = 0.1;
  const std::vector<GalerkinErrorRow> reference =
      galerkin_errors(convergence_study(WingParameters{}), exact_divergence(WingParameters{}));
  const std::vector<GalerkinErrorRow> other = galerkin_errors(convergence_study(scaled), exact_divergence(scaled));
  ASSERT_EQ(other.size(), reference.size());
  for (std::size_t i = 0; i < reference.size(); ++i) {
    EXPECT_NEAR(other[i].relative_error, reference[i].relative_error, 1e-6 * reference[i].relative_error + 1e-13)
        << "M = " << reference[i].M;
  }
  EXPECT_NE(other.front().V_D, reference.front().V_D);
}

TEST(ExactDivergence, NoDivergenceWithoutAPositiveEccentricity) {
  for (double e : {0.0, -0.1}) {
    WingParameters p;
    p.e = e;
    const ExactDivergence exact = exact_divergence(p);
    EXPECT_FALSE(exact.diverges()) << "e = " << e;
    EXPECT_TRUE(std::isinf(exact.q_D) && std::isinf(exact.V_D));
  }
}

TEST(ExactDivergence, InputsAreCheckedLikeTheGalerkinModel) {
  const struct {
    double WingParameters::*field;
    double value;
    std::string message;
  } cases[] = {
      {&WingParameters::Ct, NAN, "Parametar Tip chord Ct [m] mora biti konacan broj."},
      {&WingParameters::L, 0.0, "Parametar Semi-span L [m] mora biti pozitivan."},
      {&WingParameters::h_rel, 1.0, "Parametar Box height h/c [-] mora biti izmedju 0 i 1."},
  };
  for (const auto& c : cases) {
    WingParameters p;
    p.*c.field = c.value;
    try {
      exact_divergence(p);
      ADD_FAILURE() << "accepted: " << c.message;
    } catch (const InputError& error) {
      EXPECT_EQ(error.what(), c.message);
    }
  }
}

}  // namespace
}  // namespace quellis
