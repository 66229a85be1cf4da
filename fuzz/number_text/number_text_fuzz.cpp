// Any text either gives no number or a number whose plain text reads back as itself.
#include <cmath>
#include <cstdlib>

#include "common/numtext/numtext.h"
#include "fuzz/fuzz_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = fuzz::as_text(data, size);
  for (const bool allow_nonfinite : {false, true}) {
    const auto value = numtext::parse_number(text, allow_nonfinite);
    if (!value) continue;
    if (!allow_nonfinite && !std::isfinite(*value)) std::abort();
    const auto again = numtext::parse_number(numtext::plain(*value), true);
    if (!again) std::abort();
    if (!std::isnan(*value) && *again != *value) std::abort();
  }
  return 0;
}
