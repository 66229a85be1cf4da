#pragma once
// Breaking a text into lines at blanks, for places that wrap by width only at
// word boundaries (a plot text, a label with a pixel wrap length).
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace orvanta {

// The width of a line of text, in any unit.
using TextWidth = std::function<double(std::string_view line)>;

// The words of `text` in lines no wider than `width`, broken at blanks; a word
// wider than that keeps a line of its own.
std::string wrap_words(std::string_view text, double width, const TextWidth& measure);

// As above, the width counted in characters.
std::string wrap_words(std::string_view text, std::size_t chars);

}  // namespace orvanta
