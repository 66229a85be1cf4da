#pragma once
// What wingdiv reads from and writes to the console.
#include <string>

namespace wingdiv {

// Writes the text to standard output and flushes it. Returns 0, or 1 after a
// message on standard error when the text could not be written (a full disk,
// a closed stream): scripts must not take a failed write for a result.
int write_output(const std::string& text);

}  // namespace wingdiv
