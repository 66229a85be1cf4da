#include "common/units/usual_range.h"

#include <charconv>
#include <cmath>

#include "common/numtext/numtext.h"

namespace units {
namespace {

// Shortest round-trip text: fixed from 0.001 to below 1e5 (0.05, 1000, 25000),
// elsewhere the shorter of fixed and exponent form without "+" and leading
// zeros (1e9, 1e-4, 2.769e10, 999999999).
std::string compact(double value) {
  if (!std::isfinite(value)) return numtext::plain(value);
  char fixed[400];
  char scientific[64];
  const auto f = std::to_chars(fixed, fixed + sizeof fixed, value, std::chars_format::fixed);
  const auto s = std::to_chars(scientific, scientific + sizeof scientific, value, std::chars_format::scientific);
  std::string exp_text(scientific, s.ptr);
  const std::size_t e = exp_text.find('e');
  std::string exponent = exp_text.substr(e + 1);
  const bool negative = exponent.front() == '-';
  exponent.erase(0, 1);
  exponent.erase(0, std::min(exponent.find_first_not_of('0'), exponent.size() - 1));
  exp_text = exp_text.substr(0, e) + "e" + (negative ? "-" : "") + exponent;
  std::string fixed_text(fixed, f.ptr);
  const double size = std::abs(value);
  if (size == 0.0 || (size >= 1e-3 && size < 1e5)) return fixed_text;
  return exp_text.size() < fixed_text.size() ? exp_text : fixed_text;
}

}  // namespace

std::optional<UsualRange> usual_range_in_base_unit(const KeyUnit& key_unit) {
  if (!key_unit.usual) return std::nullopt;
  const std::optional<Unit> base = find_unit(key_unit.base_unit);
  const double scale = base ? std::pow(10.0, base->decimal_exponent) / base->divisor : 1.0;
  return UsualRange{key_unit.usual->low / scale, key_unit.usual->high / scale};
}

std::optional<std::string> plausibility_warning(const KeyUnit& key_unit, double value) {
  const std::optional<UsualRange> range = usual_range_in_base_unit(key_unit);
  if (!range || !(value < range->low || value > range->high)) return std::nullopt;
  std::string unit;
  if (!key_unit.base_unit.empty()) unit.append(" ").append(key_unit.base_unit);
  std::string warning(key_unit.key);
  warning += " = " + compact(value) + unit;
  warning += " is outside the usual range " + compact(range->low);
  warning += " … " + compact(range->high) + unit;
  return warning;
}

}  // namespace units
