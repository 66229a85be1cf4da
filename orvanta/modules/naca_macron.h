#pragma once
// Letters with the combining macron (U+0304) used for unit-chord quantities: Ā, L̄, s̄.
#include <string>

namespace orvanta {

inline const std::string A_bar = "A\u0304";
inline const std::string L_bar = "L\u0304";
inline const std::string s_bar = "s\u0304";

}  // namespace orvanta
