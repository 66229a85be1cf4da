#pragma once
// The wing surface is never typed: it follows from span and chords.
#include <string>
#include <string_view>

namespace orvanta {

// (ls + ln) * b / 2
double trapezoid_wing_surface(double b, double ls, double ln);

// Text of the read-only S field: 9 significant digits without trailing zeros,
// empty when a text is not a number or a value is zero or negative.
std::string surface_field_text(std::string_view b_text, std::string_view ls_text, std::string_view ln_text);

}  // namespace orvanta
