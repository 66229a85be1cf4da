#pragma once
// A text cut at every separator.
#include <string_view>
#include <vector>

namespace asciitext {

// The parts between the separators, empty ones included: "a..b" at '.' gives
// "a", "", "b"; a text without the separator is its one part.
std::vector<std::string_view> split(std::string_view text, char separator);

}  // namespace asciitext
