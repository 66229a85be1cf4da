#pragma once
// Line styles shared by the results and INFO pages of the solid and NACA modules
// (bold, colour name, pady, size as the styled output line takes them).
#include <string>

#include "common/numtext/numtext.h"
#include "orvanta/modules/page.h"

namespace orvanta::page_lines {

inline PageLine plain(std::string text) { return PageLine{std::move(text)}; }
inline PageLine empty() { return PageLine{}; }
inline PageLine page_title(std::string text, int pady) { return PageLine{std::move(text), true, "navy", pady, 12}; }
inline PageLine section(std::string text, int pady) { return PageLine{std::move(text), true, "darkgreen", pady, 11}; }
inline PageLine formula(std::string text) { return PageLine{std::move(text), true, "purple", 2, 10}; }
inline PageLine emphasis(std::string text) { return PageLine{std::move(text), true, "darkblue", 2, 10}; }
inline PageLine warning(std::string text) { return PageLine{std::move(text), true, "red", 2, 10}; }

// Number texts of the page templates: {key}, {key:fN}, {key:eN}.
inline std::string num(double value) { return numtext::plain(value); }
inline std::string fix(double value, int decimals) { return numtext::fixed(value, decimals); }
inline std::string expo(double value, int decimals) { return numtext::exponent(value, decimals); }

}  // namespace orvanta::page_lines
