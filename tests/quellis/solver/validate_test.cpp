// The checks of a wing's parameters: each refused value with the solver's own
// message (quellis/solver/validate.cpp), and the range bounds accepted.
#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "quellis/solver/errors.h"
#include "quellis/solver/galerkin_matrices.h"
#include "quellis/solver/validate.h"

namespace quellis {
namespace {

struct InvalidCase {
  std::string name;
  std::function<void(WingParameters&)> change;
  std::string message;
};

void PrintTo(const InvalidCase& c, std::ostream* os) { *os << c.name; }

class ValidateRejects : public testing::TestWithParam<InvalidCase> {};

TEST_P(ValidateRejects, WithItsMessage) {
  WingParameters p;
  GetParam().change(p);
  try {
    validate(p);
    FAIL() << "no error";
  } catch (const InputError& error) {
    EXPECT_EQ(error.what(), GetParam().message);
  }
  EXPECT_THROW(galerkin_matrices(p), InputError);
}

INSTANTIATE_TEST_SUITE_P(
    EachCheck, ValidateRejects,
    testing::Values(
        InvalidCase{"NanChord", [](auto& p) { p.Cr = NAN; }, "Parametar Root chord Cr [m] mora biti konacan broj."},
        InvalidCase{"InfiniteSpan", [](auto& p) { p.L = INFINITY; },
                    "Parametar Semi-span L [m] mora biti konacan broj."},
        InvalidCase{"InfiniteCmac", [](auto& p) { p.Cmac = -INFINITY; }, "Parametar Cmac [-] mora biti konacan broj."},
        InvalidCase{"FiniteCheckComesFirst",
                    [](auto& p) {
                      p.L = 0.0;
                      p.Ct = NAN;
                    },
                    "Parametar Tip chord Ct [m] mora biti konacan broj."},
        InvalidCase{"ZeroSpan", [](auto& p) { p.L = 0.0; }, "Parametar Semi-span L [m] mora biti pozitivan."},
        InvalidCase{"NegativeTipChord", [](auto& p) { p.Ct = -0.5; },
                    "Parametar Tip chord Ct [m] mora biti pozitivan."},
        InvalidCase{"ZeroThickness", [](auto& p) { p.t = 0.0; }, "Parametar Wall thickness t [m] mora biti pozitivan."},
        InvalidCase{"ZeroShearModulus", [](auto& p) { p.G_GPa = 0.0; }, "Parametar G [GPa] mora biti pozitivan."},
        InvalidCase{"RhoBeforeAg",
                    [](auto& p) {
                      p.ag = 0.0;
                      p.rho = 0.0;
                    },
                    "Parametar Air density rho [kg/m3] mora biti pozitivan."},
        InvalidCase{"ZeroLiftSlope", [](auto& p) { p.ag = 0.0; },
                    "Parametar Lift gradient ag [1/rad] mora biti pozitivan."},
        InvalidCase{"SparsEqual", [](auto& p) { p.x_front = p.x_rear; },
                    "Mora vaziti 0 <= Front spar x1/c [-] < Rear spar x2/c [-] <= 1."},
        InvalidCase{"FrontSparNegative", [](auto& p) { p.x_front = -0.01; },
                    "Mora vaziti 0 <= Front spar x1/c [-] < Rear spar x2/c [-] <= 1."},
        InvalidCase{"RearSparBeyondChord", [](auto& p) { p.x_rear = 1.01; },
                    "Mora vaziti 0 <= Front spar x1/c [-] < Rear spar x2/c [-] <= 1."},
        InvalidCase{"BoxHeightOne", [](auto& p) { p.h_rel = 1.0; },
                    "Parametar Box height h/c [-] mora biti izmedju 0 i 1."},
        InvalidCase{"BoxHeightZero", [](auto& p) { p.h_rel = 0.0; },
                    "Parametar Box height h/c [-] mora biti izmedju 0 i 1."},
        InvalidCase{"EccentricityTooLarge", [](auto& p) { p.e = 1.5; },
                    "Relativni ekscentricitet e mora biti izmedju -1 i 1."},
        InvalidCase{"EccentricityTooSmall", [](auto& p) { p.e = -1.01; },
                    "Relativni ekscentricitet e mora biti izmedju -1 i 1."},
        InvalidCase{"NoBasisFunctions", [](auto& p) { p.M = 0; },
                    "Broj baznih funkcija M mora biti ceo broj od 1 do 6."},
        InvalidCase{"SevenBasisFunctions", [](auto& p) { p.M = 7; },
                    "Broj baznih funkcija M mora biti ceo broj od 1 do 6."}),
    [](const auto& info) { return info.param.name; });

TEST(Validate, AcceptsTheBoundsOfTheRanges) {
  WingParameters p;
  p.x_front = 0.0;
  p.x_rear = 1.0;
  p.e = -1.0;
  p.M = 6;
  EXPECT_NO_THROW(validate(p));
  p.e = 1.0;
  p.M = 1;
  EXPECT_NO_THROW(validate(p));
}

}  // namespace
}  // namespace quellis
