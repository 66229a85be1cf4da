#include "common/numtext/numtext.h"

#include <locale.h>
#include <cctype>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <system_error>

#include <fmt/format.h>

#include "common/asciitext/trimmed.h"

namespace numtext {
namespace {

struct Decomposed {
  bool negative = false;
  std::string digits;  // significant digits, no point
  int exponent = 0;    // value = 0.d1d2d3... * 10^(exponent + 1)
};

// Shortest round-trip digits and the decimal exponent of a finite value.
Decomposed decompose(double value) {
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
  std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
  Decomposed d;
  if (!text.empty() && text.front() == '-') {
    d.negative = true;
    text.remove_prefix(1);
  }
  const auto e_pos = text.find('e');
  for (char c : text.substr(0, e_pos)) {
    if (c != '.') d.digits.push_back(c);
  }
  std::from_chars(text.data() + e_pos + 1 + (text[e_pos + 1] == '+' ? 1 : 0), text.data() + text.size(), d.exponent);
  return d;
}

std::string positional(const Decomposed& d) {
  const int n = static_cast<int>(d.digits.size());
  const int point = d.exponent + 1;  // digits before the decimal point
  std::string out;
  if (point <= 0) {
    out = "0." + std::string(static_cast<std::size_t>(-point), '0') + d.digits;
  } else if (point >= n) {
    out = d.digits + std::string(static_cast<std::size_t>(point - n), '0') + ".0";
  } else {
    out = d.digits.substr(0, static_cast<std::size_t>(point)) + "." + d.digits.substr(static_cast<std::size_t>(point));
  }
  return out;
}

std::string scientific(const Decomposed& d) {
  std::string out(1, d.digits.front());
  if (d.digits.size() > 1) out.append(1, '.').append(d.digits, 1);
  out += fmt::format("e{}{:02d}", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
  return out;
}

// Overflowing or underflowing literals: the C library reads them in the "C" locale.
double read_out_of_range(const std::string& text) {
  static locale_t c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return strtod_l(text.c_str(), nullptr, c_locale);
}

}  // namespace

std::string plain(double value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  if (value == 0.0) return std::signbit(value) ? "-0.0" : "0.0";
  const Decomposed d = decompose(value);
  const std::string body = (d.exponent < -4 || d.exponent >= 16) ? scientific(d) : positional(d);
  return d.negative ? "-" + body : body;
}

std::string plain_int(long long value) { return fmt::format("{}", value); }

std::string fixed(double value, int decimals) { return fmt::format("{:.{}f}", value, decimals); }

std::string exponent(double value, int decimals) { return fmt::format("{:.{}e}", value, decimals); }

std::string fixed_or_exponent(double value, int decimals) {
  const double size = std::abs(value);
  const bool fits = value == 0.0 || (size >= std::pow(10.0, -decimals) && size < 1e12);
  return fits ? fixed(value, decimals) : exponent(value, decimals);
}

std::string general(double value, int digits) { return fmt::format("{:.{}g}", value, digits); }

std::optional<double> parse_number(std::string_view text, bool allow_nonfinite) {
  text = asciitext::trimmed(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '.' ||
                        std::isalpha(static_cast<unsigned char>(text.front())))) {
    return std::nullopt;
  }
  double value = 0.0;
  const auto res = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  if (res.ptr != text.data() + text.size()) return std::nullopt;
  if (res.ec == std::errc::result_out_of_range) {
    value = read_out_of_range(std::string(text));
  } else if (res.ec != std::errc()) {
    return std::nullopt;
  }
  if (negative) value = -value;
  if (!allow_nonfinite && !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace numtext
