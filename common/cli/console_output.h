#pragma once
// Text a program writes to standard output for a script or a user to read.
#include <string_view>

namespace cli {

// Flushes standard output. Returns 0, or 1 after "PROGRAM: the WHAT could not
// be written to standard output." on standard error (a full disk, a closed
// pipe): a caller must not take a lost text for a result.
int finish_output(std::string_view program, std::string_view what = "output");

// Writes the text to standard output and finishes it as above.
int write_output(std::string_view program, std::string_view text, std::string_view what = "output");

}  // namespace cli
