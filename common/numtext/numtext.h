#pragma once
// Number texts written and read the same way on every system locale.
#include <optional>
#include <string>
#include <string_view>

namespace numtext {

// Shortest text that reads back as the same double: whole values keep one
// decimal ("18.0"), exponent form below 1e-4 and from 1e16 ("5e-05", "1e+16"),
// "inf", "-inf" and "nan" for the non-finite values.
std::string plain(double value);

// A value held as an integer: no decimal point ("2700").
std::string plain_int(long long value);

// Fixed point with exactly `decimals` decimals ("0.590000").
std::string fixed(double value, int decimals = 6);

// Exponent form with `decimals` mantissa decimals ("2.769000e+10").
std::string exponent(double value, int decimals = 6);

// Fixed point with `decimals` decimals where that shows the value's leading
// digit and the value stays below 1e12 (zero included); exponent form with
// `decimals` mantissa decimals beyond: a speed of 1.25e-147 m/s never prints
// as "0.000", a ratio of 8e148 never as 150 digits ("208.542", "1.253e-147").
std::string fixed_or_exponent(double value, int decimals);

// General form with `digits` significant digits, no trailing zeros ("6.5").
std::string general(double value, int digits);

// Reads a decimal number with a point; surrounding blanks, a leading sign and
// exponent notation are accepted. A decimal comma, an empty text or anything
// else gives no value. Spelled-out infinities and not-a-number values, and
// values too large for a double, are accepted only when allow_nonfinite.
std::optional<double> parse_number(std::string_view text, bool allow_nonfinite = false);

}  // namespace numtext
