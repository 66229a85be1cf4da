#include "orvanta/reports/content/utf8_text.h"

#include <algorithm>
#include <array>

namespace orvanta {
namespace {

constexpr char32_t kNotUtf8 = 0xFFFFFFFF;

struct Decoded {
  char32_t code_point = kNotUtf8;
  std::size_t length = 1;
};

int continuation_bytes(unsigned char lead) {
  if (lead >= 0xF0 && lead <= 0xF4) return 3;
  if (lead >= 0xE0) return lead <= 0xEF ? 2 : -1;
  if (lead >= 0xC2) return 1;
  return lead < 0x80 ? 0 : -1;
}

// The shortest encoding is the only valid one, and surrogates are no characters.
bool is_valid_decoding(char32_t c, int continuation) {
  constexpr std::array<char32_t, 4> smallest = {0, 0x80, 0x800, 0x10000};
  return c >= smallest[continuation] && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

Decoded decode_at(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const int more = continuation_bytes(lead);
  const bool cut_short = more > 0 && at + more >= text.size();
  if (more < 0 || cut_short) return {};
  char32_t c = lead & (0x7F >> more);
  for (int i = 1; i <= more; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xC0) != 0x80) return {};
    c = (c << 6) | (next & 0x3F);
  }
  if (!is_valid_decoding(c, more)) return {};
  return {c, static_cast<std::size_t>(more) + 1};
}

}  // namespace

bool is_white_space(char32_t c) {
  if (c == 0x20 || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0) return true;
  return c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

std::string_view trimmed(std::string_view text) {
  std::size_t begin = 0;
  std::size_t end = 0;  // past the last character that is not white space
  for (std::size_t at = 0; at < text.size();) {
    const Decoded decoded = decode_at(text, at);
    const bool space = is_white_space(decoded.code_point);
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
