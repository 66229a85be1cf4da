#pragma once
// ASCII white space cut from both ends of a text, byte by byte. Texts read as
// Unicode (the reports) trim with their own rule in utf8_text.h.
#include <string_view>

namespace asciitext {

// The characters std::isspace takes in the "C" locale.
inline constexpr std::string_view white_space = " \t\n\r\f\v";

// `text` without the characters of `blanks` at either end; a text of blanks
// only gives an empty text.
std::string_view trimmed(std::string_view text, std::string_view blanks = white_space);

}  // namespace asciitext
