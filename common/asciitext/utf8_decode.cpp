#include "common/asciitext/utf8_decode.h"

#include <array>

namespace asciitext {
namespace {

// Bytes that follow a lead byte; -1 for a byte that cannot lead.
int continuation_bytes(unsigned char lead) {
  if (lead >= 0xF0 && lead <= 0xF4) return 3;
  if (lead >= 0xE0) return lead <= 0xEF ? 2 : -1;
  if (lead >= 0xC2) return 1;
  return lead < 0x80 ? 0 : -1;
}

bool is_valid_decoding(char32_t c, int continuation) {
  constexpr std::array<char32_t, 4> smallest = {0, 0x80, 0x800, 0x10000};
  return c >= smallest[static_cast<std::size_t>(continuation)] && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

}  // namespace

Utf8Character utf8_character_at(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const int more = continuation_bytes(lead);
  const bool cut_short = more > 0 && at + static_cast<std::size_t>(more) >= text.size();
  if (more < 0 || cut_short) return {};
  char32_t c = lead & (0x7F >> more);
  for (int i = 1; i <= more; ++i) {
    const auto next = static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]);
    if ((next & 0xC0) != 0x80) return {};
    c = (c << 6) | (next & 0x3F);
  }
  if (!is_valid_decoding(c, more)) return {};
  return {c, static_cast<std::size_t>(more) + 1, true};
}

bool is_valid_utf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const Utf8Character character = utf8_character_at(text, at);
    if (!character.valid) return false;
    at += character.length;
  }
  return true;
}

}  // namespace asciitext
