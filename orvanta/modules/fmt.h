#pragma once
// Fixed-point text of a page value.
#include <string>

namespace orvanta {

// fmt(6.302535746, 3) == "6.303"
std::string fmt(double value, int decimals = 6);

}  // namespace orvanta
