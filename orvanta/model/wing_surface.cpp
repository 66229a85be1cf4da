/*
 * Derives the wing area from the span and both chords and formats it for the read-only S field.
 */
#include "orvanta/model/wing_surface.h"

#include "common/numtext/numtext.h"

namespace orvanta {

double trapezoid_wing_surface(double b, double ls, double ln) { return 0.5 * (ls + ln) * b; }

std::string surface_field_text(std::string_view b_text, std::string_view ls_text, std::string_view ln_text) {
  const auto b = numtext::parse_number(b_text);
  const auto ls = numtext::parse_number(ls_text);
  const auto ln = numtext::parse_number(ln_text);
  // Any text that does not parse, or any value that is not positive, leaves the field empty; b =
  // 10, ls = 2, ln = 1 gives 0.5 * 3 * 10 = 15.
  if (!b || !ls || !ln || *b <= 0 || *ls <= 0 || *ln <= 0) return {};
  return numtext::general(trapezoid_wing_surface(*b, *ls, *ln), 9);
}

}  // namespace orvanta
