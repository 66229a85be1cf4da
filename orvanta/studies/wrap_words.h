#pragma once
// Breaking a message into lines for a place without word wrap (a plot text).
#include <string>
#include <string_view>

namespace orvanta {

// The words of `text` in lines of at most `width` characters, broken at blanks;
// a longer word keeps a line of its own.
std::string wrap_words(std::string_view text, std::size_t width);

}  // namespace orvanta
