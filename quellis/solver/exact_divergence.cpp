#include "quellis/solver/exact_divergence.h"

#include <cmath>
#include <numbers>

#include "common/language/language.h"
#include "quellis/solver/bessel_cross_product.h"
#include "quellis/solver/divergence_pressure.h"
#include "quellis/solver/errors.h"
#include "quellis/solver/validate.h"

namespace quellis {
namespace {

const char* const no_root_message = language::mark("Tacna divergencija nije izracunljiva za ovaj odnos tetiva.");

// The root condition in the phase variable u = κ·|√Cr − √Ct|: the Bessel
// arguments at root and tip are u·√Cr/d and u·√Ct/d, and they differ by ±u.
// In u the roots lie about π apart for every taper, so one scan step serves all.
class RootCondition {
 public:
  explicit RootCondition(const WingParameters& p)
      : root_(std::sqrt(p.Cr)),
        tip_(std::sqrt(p.Ct)),
        // |√Cr − √Ct| without the cancellation of a near-untapered wing
        distance_(std::abs(p.Cr - p.Ct) / (root_ + tip_)),
        direction_(p.Ct > p.Cr ? 1.0 : -1.0) {}

  double operator()(double u) const {
    const double value = scaled_bessel_cross_product(u * root_ / distance_, u * tip_ / distance_, direction_ * u);
    if (std::isnan(value)) throw InputError(language::text(no_root_message));
    return value;
  }

 private:
  double root_;
  double tip_;
  double distance_;
  double direction_;
};

constexpr double scan_step = 0.05;
constexpr double scan_end = 100.0;

// Bisection down to adjacent doubles: the condition is negative below the root.
double refine_root(const RootCondition& condition, double below, double above) {
  for (int i = 0; i < 200; ++i) {
    const double middle = 0.5 * (below + above);
    if (middle <= below || middle >= above) break;
    (condition(middle) < 0.0 ? below : above) = middle;
  }
  return 0.5 * (below + above);
}

// The condition tends to −(Cr/Ct)^(5/4) as u → 0 and its first sign change is
// the first root. A strong reverse taper moves that root towards 0 (about
// 4.9·Cr/Ct), below the first scan step; halving the step finds it there.
double first_root(const WingParameters& p) {
  if (p.Cr == p.Ct) return std::numbers::pi / 2.0;  // untapered: θ = sin(π y / 2L)
  const RootCondition condition(p);
  double below = scan_step;
  for (int halvings = 0; condition(below) >= 0.0; ++halvings) {
    if (halvings == 1000) throw InputError(language::text(no_root_message));
    below /= 2.0;
  }
  for (double above = 2.0 * below; above <= scan_end; above = below + scan_step) {
    if (condition(above) >= 0.0) return refine_root(condition, below, above);
    below = above;
  }
  throw InputError(language::text(no_root_message));
}

}  // namespace

ExactDivergence exact_divergence(const WingParameters& p) {
  validate(p);
  ExactDivergence result;
  if (!(p.e > 0.0)) return result;  // the aerodynamic moment restores: no divergence

  const double u = first_root(p);
  // q = κ²·G·k_J·t·(dc/dy)² / (4·ag·e) with κ = u/|√Cr − √Ct|, written without the
  // difference: (dc/dy)²/|√Cr − √Ct|² = (√Cr + √Ct)²/L².
  const double sum = std::sqrt(p.Cr) + std::sqrt(p.Ct);
  const double q = u * u * sum * sum * p.G() * p.k_J() * p.t / (4.0 * p.L * p.L * p.ag * p.e);
  if (!std::isfinite(q)) return result;  // beyond the number range: no finite divergence pressure
  result.q_D = q;
  result.V_D = divergence_speed_of_pressure(q, p.rho);
  return result;
}

}  // namespace quellis
