#include "orvanta/reports/content/utf8_text.h"

#include "common/asciitext/utf8_decode.h"

namespace orvanta {

bool is_white_space(char32_t c) {
  if (c == 0x20 || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0) return true;
  return c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

std::string_view trimmed(std::string_view text) {
  std::size_t begin = 0;
  std::size_t end = 0;  // past the last character that is not white space
  for (std::size_t at = 0; at < text.size();) {
    const asciitext::Utf8Character decoded = asciitext::utf8_character_at(text, at);
    const bool space = decoded.valid && is_white_space(decoded.code_point);
    if (space && begin == at) begin = at + decoded.length;
    at += decoded.length;
    if (!space) end = at;
  }
  return end > begin ? text.substr(begin, end - begin) : std::string_view{};
}

std::vector<std::string_view> split_text_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t begin = 0;
  for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n', begin)) {
    lines.push_back(text.substr(begin, end - begin));
    begin = end + 1;
  }
  lines.push_back(text.substr(begin));
  return lines;
}

}  // namespace orvanta
