#pragma once
// The regime of the twist at a flight speed: below the divergence speed, the
// formal post-critical solution above it, or singular where the static
// problem has no usable solution. The main window's grid and the calculator
// classify by this one rule.
#include <string>
#include <string_view>

#include "common/language/language.h"
#include "quellis/solver/galerkin_matrices.h"
#include "quellis/solver/twist_distribution.h"
#include "quellis/solver/wing_parameters.h"

namespace quellis {

enum class TwistRegime { BelowDivergence, PostCritical, Singular };

// The tables give the twist with 8 decimals; a double holds 8 decimals of a
// number only below 2^53 * 1e-8 (about 9.0e7 degrees). A larger twist (so
// close to a divergence pole that it is only rounding) cannot be represented.
inline constexpr double largest_representable_twist_deg = 9007199254740992.0 * 1e-8;

// Singular when `singular`; otherwise post-critical from V_D on (when the wing
// diverges), else below divergence.
TwistRegime twist_regime(bool singular, double V_D, double V);

// The window's words: "ISPOD V_D", "POSTKRITICNO (formalno)", "SINGULAR", in
// the current language.
std::string regime_words(TwistRegime regime);

// For scripts: "below_divergence", "post_critical", "singular".
std::string_view regime_key(TwistRegime regime);

// Said where a singular speed has no twist.
inline constexpr const char* singular_note = language::mark("Nema konacnog statickog resenja");

struct TwistAtSpeed {
  double speed = 0.0;  // [m/s]
  TwistRegime regime = TwistRegime::BelowDivergence;
  TwistDistribution twist;      // stations always; twist values all NaN when singular
  std::string singular_reason;  // why a singular speed has no twist
  bool singular() const { return regime == TwistRegime::Singular; }
};

// The twist at V with its regime. A (nearly) singular system and a twist that
// cannot be represented give a singular result instead of an error; a bad
// speed or n_points and a load beyond the number range stay errors
// (InputError, LinAlgError). Does not validate p.
TwistAtSpeed twist_at_speed(const WingParameters& p, const GalerkinMatrices& m, double V_D, double V,
                            int n_points = 201);

}  // namespace quellis
