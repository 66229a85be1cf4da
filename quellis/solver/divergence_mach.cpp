#include "quellis/solver/divergence_mach.h"

#include <cmath>

#include "common/language/language.h"
#include "common/numtext/numtext.h"
#include "quellis/solver/errors.h"
#include "quellis/solver/standard_atmosphere.h"

namespace quellis {
namespace {

bool positive_finite(double x) { return x > 0.0 && std::isfinite(x); }

// x = M² solves x² + r²·x - r² = 0 with r = q_D0/(½γp). The root
// (sqrt(r⁴ + 4r²) - r²)/2 cancels for small r and overflows for large r;
// both forms below are that root multiplied out, free of either.
double mach_squared(double r) {
  if (r <= 1.0) return 2.0 * r / (r + std::hypot(r, 2.0));
  return 2.0 / (1.0 + std::hypot(1.0, 2.0 / r));
}

}  // namespace

double divergence_mach(double q_D0, double p) {
  if (!positive_finite(q_D0)) {
    throw InputError(language::format("Pritisak divergencije q_D0 mora biti pozitivan i konacan, a ne {} Pa.",
                                      numtext::general(q_D0, 9)));
  }
  if (!positive_finite(p)) {
    throw InputError(
        language::format("Pritisak vazduha p mora biti pozitivan i konacan, a ne {} Pa.", numtext::general(p, 9)));
  }
  const double M = std::sqrt(mach_squared(q_D0 / (0.5 * isa::gamma * p)));
  if (!(M > 0.0)) {
    throw InputError(language::format("Machov broj divergencije je premali da bi se izrazio brojem (q_D0 = {} Pa).",
                                      numtext::general(q_D0, 6)));
  }
  return M;
}

}  // namespace quellis
