#pragma once
// Usual ranges of the quantities: a value outside still computes, but earns
// a warning, since it is more often a slip of unit or exponent than a wing.
#include <optional>
#include <string>

#include "common/units/input_warning.h"
#include "common/units/key_unit.h"

namespace units::usual {

inline constexpr UsualRange wall_thickness{1e-4, 0.05};        // m
inline constexpr UsualRange span_or_chord{0.01, 200.0};        // m
inline constexpr UsualRange shear_modulus{1e9, 1e12};          // Pa
inline constexpr UsualRange air_density{0.01, 2.0};            // kg/m3
inline constexpr UsualRange material_density{100.0, 25000.0};  // kg/m3
// Section or box height over the chord: 1 % (a thin fin) to 30 %.
inline constexpr UsualRange relative_height{0.01, 0.3};
// A NACA designation's thickness ratio, as in the families' common sections.
inline constexpr UsualRange naca_thickness{0.06, 0.24};
// Lift-curve slope per radian: a value per degree is about 0.1, thin-airfoil
// theory gives 2 pi.
inline constexpr UsualRange lift_slope{1.0, 7.0};
// Angle of attack in degrees and moment coefficient: beyond these the linear
// aerodynamics of both programs says nothing.
inline constexpr UsualRange angle_of_attack{-30.0, 30.0};
inline constexpr UsualRange moment_coefficient{-1.0, 1.0};

}  // namespace units::usual

namespace units {

// The usual range in the key's base unit (GPa for a modulus held in GPa).
std::optional<UsualRange> usual_range_in_base_unit(const KeyUnit& key_unit);

// Shortest round-trip text: fixed from 0.001 to below 1e5 (0.05, 1000, 25000),
// elsewhere the shorter of fixed and exponent form without "+" and leading
// zeros (1e9, 1e-4, 2.769e10, 999999999).
std::string compact_number(double value);

// "1e9 … 1e12 Pa": the usual range in the key's base unit, as the warning
// names it; none for a key without a range.
std::optional<std::string> usual_range_text(const KeyUnit& key_unit);

// "G = 27.69 Pa is outside the usual range 1e9 … 1e12 Pa" (Serbian "… je izvan
// uobičajenog opsega …"), for a value (in the key's base unit) below or above
// the key's usual range; none inside it, at its ends, for a key without a
// range, and for not-a-number.
std::optional<InputWarning> usual_range_warning(const KeyUnit& key_unit, double value);

// The same words for a quantity that is not a key of its own ("naca_code =
// 0040: thickness ratio 0.4 is outside the usual range 0.06 … 0.24").
InputWarning outside_range_warning(std::string_view key, const std::string& subject_english,
                                   const std::string& subject_serbian, double value, const UsualRange& range,
                                   std::string_view unit);

}  // namespace units
