#include "orvanta/studies/content/wrap_words.h"

#include <algorithm>

namespace orvanta {
namespace {

// Characters, not bytes: UTF-8 continuation bytes do not count.
double char_count(std::string_view text) {
  return static_cast<double>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

std::string wrap_words(std::string_view text, double width, const TextWidth& measure) {
  std::string wrapped;
  std::string line;
  std::size_t pos = 0;
  while (pos < text.size()) {
    // The blanks before the next word stay as typed unless the line breaks there.
    const std::size_t word_start = std::min(text.find_first_not_of(' ', pos), text.size());
    if (word_start == text.size()) break;
    const std::size_t word_end = std::min(text.find(' ', word_start), text.size());
    const std::string_view blanks = text.substr(pos, word_start - pos);
    const std::string_view word = text.substr(word_start, word_end - word_start);
    pos = word_end;
    const std::string candidate = line.empty() ? std::string(word) : line + std::string(blanks) + std::string(word);
    if (!line.empty() && measure(candidate) > width) {
      wrapped += line + '\n';
      line = std::string(word);
    } else {
      line = candidate;
    }
  }
  return wrapped + line;
}

std::string wrap_words(std::string_view text, std::size_t chars) {
  return wrap_words(text, static_cast<double>(chars), char_count);
}

}  // namespace orvanta
