#include "tools/user_guide/generated_blocks.h"

#include <optional>
#include <string_view>

namespace guide {
namespace {

constexpr std::string_view opening_start = "<!-- generated: ";
constexpr std::string_view marker_end = " -->";
constexpr std::string_view end_line = "<!-- end generated -->";

// The directive of an opening line; none for any other line.
std::optional<std::string> directive_of(std::string_view line) {
  if (!line.starts_with(opening_start) || !line.ends_with(marker_end)) return std::nullopt;
  line.remove_prefix(opening_start.size());
  line.remove_suffix(marker_end.size());
  return std::string(line);
}

}  // namespace

std::vector<GeneratedBlock> generated_blocks(const std::string& text) {
  std::vector<GeneratedBlock> blocks;
  std::optional<GeneratedBlock> open;
  std::size_t line_number = 0;
  for (std::size_t start = 0; start < text.size();) {
    ++line_number;
    const std::size_t newline = text.find('\n', start);
    const std::size_t next = newline == std::string::npos ? text.size() : newline + 1;
    const std::string_view line(text.data() + start, (newline == std::string::npos ? text.size() : newline) - start);
    const std::string where = "line " + std::to_string(line_number) + ": ";
    if (const auto directive = directive_of(line)) {
      if (open) throw GuideError(where + "a generated block opens inside the block \"" + open->directive + "\"");
      open = GeneratedBlock{*directive, next, next};
    } else if (line == end_line) {
      if (!open) throw GuideError(where + "\"" + std::string(end_line) + "\" without a generated block");
      open->content_end = start;
      blocks.push_back(*open);
      open.reset();
    }
    start = next;
  }
  if (open)
    throw GuideError("the generated block \"" + open->directive + "\" has no \"" + std::string(end_line) + "\"");
  return blocks;
}

std::string fill_generated_blocks(const std::string& text,
                                  const std::function<std::string(const std::string& directive)>& content_of) {
  std::string filled;
  std::size_t copied = 0;
  for (const GeneratedBlock& block : generated_blocks(text)) {
    filled.append(text, copied, block.content_begin - copied);
    filled += content_of(block.directive);
    copied = block.content_end;
  }
  filled.append(text, copied, std::string::npos);
  return filled;
}

}  // namespace guide
