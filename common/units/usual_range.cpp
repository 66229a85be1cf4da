#include "common/units/usual_range.h"

#include <charconv>
#include <cmath>

#include "common/numtext/numtext.h"

namespace units {
namespace {

// " Pa", or nothing for a plain number.
std::string unit_suffix(std::string_view unit) {
  std::string suffix;
  if (!unit.empty()) suffix.append(" ").append(unit);
  return suffix;
}

}  // namespace

std::string compact_number(double value) {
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

std::optional<UsualRange> usual_range_in_base_unit(const KeyUnit& key_unit) {
  if (!key_unit.usual) return std::nullopt;
  const std::optional<Unit> base = find_unit(key_unit.base_unit);
  const double scale = base ? std::pow(10.0, base->decimal_exponent) / base->divisor : 1.0;
  return UsualRange{key_unit.usual->low / scale, key_unit.usual->high / scale};
}

std::optional<std::string> usual_range_text(const KeyUnit& key_unit) {
  const std::optional<UsualRange> range = usual_range_in_base_unit(key_unit);
  if (!range) return std::nullopt;
  return compact_number(range->low) + " … " + compact_number(range->high) + unit_suffix(key_unit.base_unit);
}

InputWarning outside_range_warning(std::string_view key, const std::string& subject_english,
                                   const std::string& subject_serbian, double value, const UsualRange& range,
                                   std::string_view unit) {
  const std::string suffix = unit_suffix(unit);
  const std::string quantity = compact_number(value) + suffix;
  const std::string bounds = compact_number(range.low) + " … " + compact_number(range.high) + suffix;
  return {std::string(key), subject_english + quantity + " is outside the usual range " + bounds,
          subject_serbian + quantity + " je izvan uobičajenog opsega " + bounds};
}

std::optional<InputWarning> usual_range_warning(const KeyUnit& key_unit, double value) {
  const std::optional<UsualRange> range = usual_range_in_base_unit(key_unit);
  if (!range || !(value < range->low || value > range->high)) return std::nullopt;
  const std::string subject = std::string(key_unit.key) + " = ";
  return outside_range_warning(key_unit.key, subject, subject, value, *range, key_unit.base_unit);
}

}  // namespace units
