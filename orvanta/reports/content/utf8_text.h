#pragma once
// UTF-8 texts as a report reads them: the white space it trims, read as
// Unicode code points (a byte that is not valid UTF-8 counts as a character
// of its own that is no space), and the lines of a text.
#include <string_view>
#include <vector>

namespace orvanta {

// Unicode white space: tab to carriage return, the space separators, the
// line and paragraph separators and U+0085.
bool is_white_space(char32_t c);

// `text` without white space at either end.
std::string_view trimmed(std::string_view text);

// The lines of `text`, split at line feeds; a text without one is one line.
std::vector<std::string_view> split_text_lines(std::string_view text);

}  // namespace orvanta
