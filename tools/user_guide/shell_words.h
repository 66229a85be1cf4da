#pragma once
// A command line as a shell splits it: words at blanks, a double-quoted part
// kept whole without its quotes (naca_family="NACA 5" is one word).
#include <string>
#include <vector>

namespace guide {

// Throws GuideError for a quote that is not closed.
std::vector<std::string> shell_words(const std::string& line);

}  // namespace guide
