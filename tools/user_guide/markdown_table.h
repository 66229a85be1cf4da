#pragma once
// A Markdown table from its header and rows; a cell's "|" is escaped.
#include <string>
#include <vector>

namespace guide {

struct MarkdownColumn {
  std::string title;
  bool right_aligned = false;
};

using MarkdownRow = std::vector<std::string>;

std::string markdown_table(const std::vector<MarkdownColumn>& columns, const std::vector<MarkdownRow>& rows);

// `text` as an inline code span ("" stays empty).
std::string code_span(const std::string& text);

}  // namespace guide
