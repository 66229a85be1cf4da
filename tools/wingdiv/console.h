#pragma once
// What wingdiv reads from and writes to the console.
#include <string>
#include <string_view>

namespace wingdiv {

// Well-formed UTF-8: no stray continuation bytes, no overlong forms, no
// surrogates, nothing above U+10FFFF.
bool is_valid_utf8(std::string_view text);

// Writes the text to standard output and flushes it. Returns 0, or 1 after a
// message on standard error when the text could not be written (a full disk,
// a closed stream): scripts must not take a failed write for a result.
int write_output(const std::string& text);

}  // namespace wingdiv
