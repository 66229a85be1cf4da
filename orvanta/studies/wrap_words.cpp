#include "orvanta/studies/wrap_words.h"

#include <algorithm>

namespace orvanta {
namespace {

// Characters, not bytes: UTF-8 continuation bytes do not count.
std::size_t char_count(std::string_view word) {
  return static_cast<std::size_t>(std::count_if(
      word.begin(), word.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

std::string wrap_words(std::string_view text, std::size_t width) {
  std::string wrapped;
  std::size_t line_length = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find(' ', start), text.size());
    const std::string_view word = text.substr(start, end - start);
    if (!word.empty()) {
      const std::size_t chars = char_count(word);
      if (line_length > 0 && line_length + 1 + chars > width) {
        wrapped += '\n';
        line_length = 0;
      } else if (line_length > 0) {
        wrapped += ' ';
        ++line_length;
      }
      wrapped += word;
      line_length += chars;
    }
    start = end + 1;
  }
  return wrapped;
}

}  // namespace orvanta
