#include "common/units/unit_text.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "common/asciitext/trimmed.h"
#include "common/language/language.h"
#include "common/numtext/numtext.h"

namespace units {
namespace {

bool is_digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool is_letter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

// Length of the leading decimal number: sign, digits with at most one point,
// and an exponent only where digits follow the e (so "1em" leaves "em").
std::size_t number_length(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  bool point = false;
  while (i < text.size() && (is_digit(text[i]) || (text[i] == '.' && !point))) {
    point = point || text[i] == '.';
    ++i;
  }
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < text.size() && is_digit(text[j])) {
      while (j < text.size() && is_digit(text[j])) ++j;
      i = j;
    }
  }
  return i;
}

// The number as written with its exponent moved by `shift`: "27.69" by 9 is
// "27.69e9", "1e-3" by -3 is "1e-6". Empty when the exponent does not fit.
std::string shifted(std::string_view number, int shift) {
  if (shift == 0) return std::string(number);
  long long exponent = 0;
  const std::size_t e = number.find_first_of("eE");
  std::string_view mantissa = number.substr(0, e);
  if (e != std::string_view::npos) {
    std::string_view digits = number.substr(e + 1);
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    const auto res = std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
    if (res.ec != std::errc() || res.ptr != digits.data() + digits.size()) return {};
  }
  return std::string(mantissa) + "e" + std::to_string(exponent + shift);
}

std::string quote(std::string_view text) {
  std::string quoted(1, '\'');
  quoted.append(text).push_back('\'');
  return quoted;
}

UnitText failure(const KeyUnit& key_unit, std::string message) {
  return {{}, std::string(key_unit.key) + ": " + message};
}

}  // namespace

UnitText to_base_unit_text(const KeyUnit& key_unit, std::string_view typed) {
  const std::string unchanged(typed);
  if (numtext::parse_number(typed, /*allow_nonfinite=*/true)) return {unchanged, {}};

  const std::string_view text = asciitext::trimmed(typed);
  const std::size_t length = number_length(text);
  const std::string_view number = text.substr(0, length);
  const std::string_view symbol = asciitext::trimmed(text.substr(length));
  if (symbol.empty() || !is_letter(symbol.front())) return {unchanged, {}};

  const std::optional<Unit> unit = find_unit(symbol);
  const bool has_number = !number.empty() && numtext::parse_number(number).has_value();
  if (!has_number) {
    if (!unit) return {unchanged, {}};
    return failure(key_unit, language::format("no number before {}", quote(symbol)));
  }
  const std::string quoted = quote(symbol);
  if (key_unit.dimension == Dimension::Number) {
    return failure(key_unit, language::format("{} given, but {} is a plain number and takes no unit", quoted,
                                              std::string(key_unit.key)));
  }
  const std::string units_of_key = unit_list(key_unit.dimension);
  if (!unit) {
    return failure(key_unit, language::format("{} is not a known unit; {} takes {}", quoted,
                                              language::text(dimension_name(key_unit.dimension)), units_of_key));
  }
  if (unit->dimension != key_unit.dimension) {
    return failure(key_unit, language::format("{} is not a unit of {} ({})", quoted,
                                              language::text(dimension_name(key_unit.dimension)), units_of_key));
  }

  // Base units are decimal units (divisor 1); only the typed unit may be km/h.
  const std::optional<Unit> base = find_unit(key_unit.base_unit);
  if (!base || base->dimension != key_unit.dimension || base->divisor != 1.0) {
    return failure(key_unit, language::format("the field's unit {} cannot take {}", quote(key_unit.base_unit), quoted));
  }
  const std::string decimal = shifted(number, unit->decimal_exponent - base->decimal_exponent);
  if (decimal.empty()) return failure(key_unit, language::format("no number before {}", quoted));
  if (unit->divisor == 1.0) return {decimal, {}};
  const std::optional<double> value = numtext::parse_number(decimal, /*allow_nonfinite=*/true);
  if (!value) return failure(key_unit, language::format("no number before {}", quoted));
  return {numtext::plain(*value / unit->divisor), {}};
}

UnitText field_number_text(const KeyUnit& key_unit, std::string_view typed, std::string_view field_unit) {
  const UnitText converted = to_base_unit_text(key_unit, typed);
  if (!converted.ok()) return converted;
  const std::optional<double> value = numtext::parse_number(converted.text, /*allow_nonfinite=*/true);
  if (!value) return failure(key_unit, language::format("{} is not a number", quote(typed)));
  if (!std::isfinite(*value)) return failure(key_unit, language::format("{} is not a finite number", quote(typed)));
  std::string text = converted.text;
  if (field_unit != key_unit.base_unit) {
    const KeyUnit field{key_unit.key, key_unit.dimension, field_unit, std::nullopt};
    text = to_base_unit_text(field, text + std::string(key_unit.base_unit)).text;
  }
  // A converted text is written as the shortest text of its double: the same
  // number, read back exactly, without the moved exponent ("27.69e0").
  if (text == typed) return {text, {}};
  return {numtext::plain(*numtext::parse_number(text)), {}};
}

}  // namespace units
