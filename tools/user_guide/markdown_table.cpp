#include "tools/user_guide/markdown_table.h"

namespace guide {
namespace {

std::string escaped(const std::string& cell) {
  std::string text;
  for (char c : cell) {
    if (c == '|') text += '\\';
    text += c;
  }
  return text;
}

std::string table_line(const std::vector<std::string>& cells) {
  std::string line = "|";
  for (const std::string& cell : cells) line.append(" ").append(escaped(cell)).append(" |");
  return line + "\n";
}

}  // namespace

std::string markdown_table(const std::vector<MarkdownColumn>& columns, const std::vector<MarkdownRow>& rows) {
  std::vector<std::string> titles;
  std::string rule = "|";
  for (const MarkdownColumn& column : columns) {
    titles.push_back(column.title);
    rule += column.right_aligned ? "---:|" : "---|";
  }
  std::string table = table_line(titles) + rule + "\n";
  for (const MarkdownRow& row : rows) table += table_line(row);
  return table;
}

std::string code_span(const std::string& text) { return text.empty() ? text : "`" + text + "`"; }

}  // namespace guide
