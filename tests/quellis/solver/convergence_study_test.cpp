// The convergence study over one to six Galerkin functions. The speeds are the
// table of the reference wing (docs/worked_examples.md, example 2) and
// the separate solves of each number of functions.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "quellis/solver/convergence_study.h"
#include "quellis/solver/divergence_speed.h"
#include "quellis/solver/errors.h"
#include "tests/reference_values.h"

namespace quellis {
namespace {

TEST(ConvergenceStudy, ReferenceWingRowsConvergeToTheTable) {
  const std::vector<ConvergenceRow> rows = convergence_study(WingParameters{});
  const auto& expected = test_support::galerkin_V_D;
  ASSERT_EQ(rows.size(), expected.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].M, static_cast<int>(i) + 1);
    EXPECT_NEAR(rows[i].V_D, expected[i], test_support::galerkin_V_D_tolerance);
  }
  EXPECT_TRUE(std::isnan(rows[0].change));
  EXPECT_NEAR(rows[1].change, (expected[0] - expected[1]) / expected[1] * 100.0, 1e-4);
  for (std::size_t i = 2; i < rows.size(); ++i) EXPECT_LT(rows[i].change, rows[i - 1].change);
  EXPECT_LT(rows[5].change, 1e-6);
}

// The study solves the leading blocks of one set of matrices; every row must
// still be the separate solve of the wing with that many functions.
TEST(ConvergenceStudy, EachRowIsTheSeparateSolveOfItsNumberOfFunctions) {
  std::vector<WingParameters> wings(7);
  wings[1].Ct = wings[1].Cr;  // prismatic
  wings[2].L = 12.0;          // long and stiff
  wings[2].G_GPa = 70.0;
  wings[2].t = 0.004;
  wings[3].x_front = 0.3;  // a shallow narrow box in thin air
  wings[3].h_rel = 0.05;
  wings[3].rho = 0.4;
  wings[4].e = 1e-14;  // diverges, at a very high speed
  wings[5].e = 1.0;
  wings[6].e = -0.1;  // does not diverge
  for (const WingParameters& wing : wings) {
    for (const int max_M : {6, 3}) {
      const std::vector<ConvergenceRow> rows = convergence_study(wing, max_M);
      ASSERT_EQ(rows.size(), static_cast<std::size_t>(max_M));
      for (const ConvergenceRow& row : rows) {
        WingParameters alone = wing;
        alone.M = row.M;
        const double V_D = divergence_speed(alone).V_D;
        SCOPED_TRACE("e = " + std::to_string(wing.e) + ", L = " + std::to_string(wing.L) +
                     ", M = " + std::to_string(row.M));
        if (std::isinf(V_D)) {
          EXPECT_TRUE(std::isinf(row.V_D));
        } else {
          EXPECT_NEAR(row.V_D, V_D, 1e-12 * V_D);
        }
      }
    }
  }
  EXPECT_TRUE(convergence_study(WingParameters{}, 0).empty());
}

TEST(ConvergenceStudy, IgnoresTheGivenBasisSize) {
  WingParameters p;
  p.M = 2;
  EXPECT_EQ(convergence_study(p, 3).size(), 3u);
}

TEST(ConvergenceStudy, WithoutDivergenceEveryChangeIsUndefined) {
  WingParameters p;
  p.e = 0.0;
  for (const ConvergenceRow& row : convergence_study(p)) {
    EXPECT_TRUE(std::isinf(row.V_D));
    EXPECT_TRUE(std::isnan(row.change));
  }
}

TEST(ConvergenceStudy, MoreThanSixFunctionsFailWithTheMMessage) {
  try {
    convergence_study(WingParameters{}, 7);
    FAIL() << "no error";
  } catch (const InputError& error) {
    EXPECT_STREQ(error.what(), "Broj baznih funkcija M mora biti ceo broj od 1 do 6.");
  }
}

}  // namespace
}  // namespace quellis
