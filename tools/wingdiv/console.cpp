#include "tools/wingdiv/console.h"

#include "common/cli/console_output.h"

namespace wingdiv {
namespace {

// Length of the sequence a lead byte starts and the lowest code point it may
// encode (to reject overlong forms); 0 for a byte that cannot lead.
struct Lead {
  int length;
  char32_t minimum;
};

Lead lead_of(unsigned char byte) {
  if (byte < 0x80) return {1, 0};
  if ((byte & 0xE0) == 0xC0) return {2, 0x80};
  if ((byte & 0xF0) == 0xE0) return {3, 0x800};
  if ((byte & 0xF8) == 0xF0) return {4, 0x10000};
  return {0, 0};
}

}  // namespace

bool is_valid_utf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead_byte = static_cast<unsigned char>(text[i]);
    const Lead lead = lead_of(lead_byte);
    if (lead.length == 0 || i + static_cast<std::size_t>(lead.length) > text.size()) return false;
    char32_t code = lead.length == 1 ? lead_byte : lead_byte & (0x7F >> lead.length);
    for (int k = 1; k < lead.length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    if (code < lead.minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += static_cast<std::size_t>(lead.length);
  }
  return true;
}

int write_output(const std::string& text) { return cli::write_output("wingdiv", text); }

}  // namespace wingdiv
