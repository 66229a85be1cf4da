#pragma once
// Reading UTF-8: one character at a place, and whether a whole text is valid.
// The shortest encoding is the only valid one; surrogates are no characters.
#include <cstddef>
#include <string_view>

namespace asciitext {

struct Utf8Character {
  char32_t code_point = 0;
  std::size_t length = 1;  // bytes taken; 1 for a byte that starts no valid character
  bool valid = false;
};

// The character that starts at byte `at` (at < text.size()).
Utf8Character utf8_character_at(std::string_view text, std::size_t at);

bool is_valid_utf8(std::string_view text);

}  // namespace asciitext
