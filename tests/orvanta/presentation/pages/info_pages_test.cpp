// The four modules' INFO pages, tested by what makes them readable rather than
// by their wording: a title first, sections that are headed, separated and not
// empty, every line in one of the page's styles, brackets and quotes that
// close, an input table with a head, a rule and three filled cells per row,
// and the symbols of the module's own model explained.
#include <algorithm>
#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "orvanta/presentation/pages/full_naca_pages.h"
#include "orvanta/presentation/pages/naca_box_pages.h"
#include "orvanta/presentation/pages/solid_rect_pages.h"
#include "orvanta/presentation/pages/torsion_box_pages.h"

namespace orvanta {
namespace {

struct InfoPage {
  const char* module;
  std::function<Page()> page;
  std::vector<std::string> symbols;  // what the module's model computes with
};

const InfoPage info_pages[] = {
    {"torsion_box",
     torsion_box_info_page,
     {"dC_z/dalpha", "l(y)", "h(y)", "hbar",        "A(y)", "delta(y)", "t1",  "t2",    "t3",       "t4",
      "x1/c",        "x2/c", "J(y)", "Cthetatheta", "eta",  "y_char",   "V_D", "gamma", "V_D,korr", "rho_m"}},
    {"solid_rect",
     solid_rect_info_page,
     {"l(y)", "h(y)", "hbar", "J(y)", "Cthetatheta", "dC_z/dalpha", "V_D", "gamma", "V_D,korr"}},
    {"full_naca", full_naca_info_page, {"NACA 4", "NACA 5", "\u0100", "h/c", "A(y)", "J(y)", "l(y)^4"}},
    {"naca_box",
     naca_box_info_page,
     {"NACA 4", "NACA 5", "x1/c", "x2/c", "\u0100_cell", "A_cell(y)", "delta(y)", "t1", "t2", "t3", "t4", "J(y)",
      "l(y)^3"}},
};

void PrintTo(const InfoPage& info, std::ostream* os) { *os << info.module; }

struct LineStyle {
  bool bold;
  std::string colour;
  int size;
};

bool operator==(const LineStyle& a, const LineStyle& b) {
  return a.bold == b.bold && a.colour == b.colour && a.size == b.size;
}

const LineStyle title_style{true, "navy", 12}, heading_style{true, "darkgreen", 11};
const LineStyle formula_style{true, "purple", 10}, plain_style{false, "black", 10};

LineStyle style_of(const PageLine& line) { return {line.bold, line.colour, line.size}; }

const PageLine* line_at(const Page& page, std::size_t i) {
  return i < page.size() ? std::get_if<PageLine>(&page[i]) : nullptr;
}
bool is_empty_line(const Page& page, std::size_t i) {
  const PageLine* line = line_at(page, i);
  return line && line->text.empty();
}
bool is_heading(const Page& page, std::size_t i) {
  const PageLine* line = line_at(page, i);
  return line && style_of(*line) == heading_style;
}

// Every text of the page: its lines and its table cells.
std::vector<std::string> texts_of(const Page& page) {
  std::vector<std::string> texts;
  for (const PageItem& item : page) {
    if (const auto* line = std::get_if<PageLine>(&item)) texts.push_back(line->text);
    if (const auto* row = std::get_if<PageTableRow>(&item))
      texts.insert(texts.end(), row->cells.begin(), row->cells.end());
  }
  return texts;
}

// Brackets close in order and quotes pair up; a list's "1) " numbering opens nothing.
bool balanced(const std::string& text) {
  std::size_t from = 0;
  while (from < text.size() && std::isdigit(static_cast<unsigned char>(text[from]))) ++from;
  if (from > 0 && from < text.size() && text[from] == ')') ++from;
  std::string open;
  int single_quotes = 0, double_quotes = 0;
  for (std::size_t i = from; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '(' || c == '[') open.push_back(c);
    if (c == ')' || c == ']') {
      if (open.empty() || open.back() != (c == ')' ? '(' : '[')) return false;
      open.pop_back();
    }
    single_quotes += c == '\'';
    double_quotes += c == '"';
  }
  return open.empty() && single_quotes % 2 == 0 && double_quotes % 2 == 0;
}

bool is_symbol_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// `symbol` stands in `text` as a whole symbol, not as a part of a longer name.
bool mentions(const std::string& text, const std::string& symbol) {
  for (std::size_t at = text.find(symbol); at != std::string::npos; at = text.find(symbol, at + 1)) {
    const std::size_t end = at + symbol.size();
    const bool starts_clear = at == 0 || !is_symbol_char(symbol.front()) || !is_symbol_char(text[at - 1]);
    const bool ends_clear = end == text.size() || !is_symbol_char(symbol.back()) || !is_symbol_char(text[end]);
    if (starts_clear && ends_clear) return true;
  }
  return false;
}

class InfoPages : public ::testing::TestWithParam<InfoPage> {};

TEST_P(InfoPages, OpenWithTheirInfoTitle) {
  const Page page = GetParam().page();
  ASSERT_FALSE(page.empty());
  const PageLine* title = line_at(page, 0);
  ASSERT_NE(title, nullptr);
  EXPECT_TRUE(style_of(*title) == title_style);
  EXPECT_NE(title->text.find("INFO"), std::string::npos) << title->text;
}

TEST_P(InfoPages, EveryLineIsEmptyOrInOneOfThePageStyles) {
  const Page page = GetParam().page();
  for (std::size_t i = 1; i < page.size(); ++i) {
    const PageLine* line = line_at(page, i);
    if (!line || line->text.empty()) continue;
    const LineStyle style = style_of(*line);
    EXPECT_TRUE(style == heading_style || style == formula_style || style == plain_style) << line->text;
  }
}

TEST_P(InfoPages, SectionsAreHeadedSeparatedAndNotEmpty) {
  const Page page = GetParam().page();
  int headings = 0;
  for (std::size_t i = 1; i < page.size(); ++i) {
    EXPECT_FALSE(is_empty_line(page, i) && is_empty_line(page, i + 1)) << "two empty lines at " << i;
    if (!is_heading(page, i)) continue;
    ++headings;
    EXPECT_TRUE(is_empty_line(page, i - 1)) << line_at(page, i)->text;
    EXPECT_TRUE(i + 1 < page.size() && !is_empty_line(page, i + 1) && !is_heading(page, i + 1))
        << line_at(page, i)->text;
  }
  EXPECT_GE(headings, 1);
  EXPECT_FALSE(is_empty_line(page, page.size() - 1));
}

TEST_P(InfoPages, BracketsCloseAndQuotesPairInEveryText) {
  for (const std::string& text : texts_of(GetParam().page())) EXPECT_TRUE(balanced(text)) << text;
}

TEST_P(InfoPages, ExplainTheSymbolsOfTheirModel) {
  const std::vector<std::string> texts = texts_of(GetParam().page());
  for (const std::string& symbol : GetParam().symbols) {
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return mentions(t, symbol); }))
        << symbol;
  }
}

// A table opens with a bold head and a rule of dashes; each row below names a
// symbol, its meaning and its unit.
TEST_P(InfoPages, InputTableHasAHeadARuleAndThreeFilledCellsPerRow) {
  std::vector<PageTableRow> rows;
  for (const PageItem& item : GetParam().page()) {
    if (const auto* row = std::get_if<PageTableRow>(&item)) rows.push_back(*row);
  }
  if (rows.empty()) return;
  ASSERT_GE(rows.size(), 3u);
  EXPECT_TRUE(rows[0].bold);
  for (const std::string& rule : rows[1].cells) {
    EXPECT_TRUE(!rule.empty() && rule.find_first_not_of('-') == std::string::npos) << rule;
  }
  for (std::size_t i = 2; i < rows.size(); ++i) {
    EXPECT_FALSE(rows[i].bold) << rows[i].cells[0];
    for (const std::string& cell : rows[i].cells) EXPECT_FALSE(cell.empty()) << rows[i].cells[0];
  }
}

// The torsion box's table lists every quantity its model reads.
TEST(InfoPages, TorsionBoxTableListsEveryInputOfTheModel) {
  std::vector<std::string> listed;
  for (const PageItem& item : torsion_box_info_page()) {
    if (const auto* row = std::get_if<PageTableRow>(&item)) listed.push_back(row->cells[0]);
  }
  for (const char* symbol : {"S", "b", "l_s", "l_n", "eta", "hbar", "x1/c", "x2/c", "G", "rho_m", "t1", "t2", "t3",
                             "t4", "C_z", "alpha", "e", "rho"}) {
    EXPECT_NE(std::find(listed.begin(), listed.end(), symbol), listed.end()) << symbol;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryModule, InfoPages, ::testing::ValuesIn(info_pages),
                         [](const auto& info) { return std::string(info.param.module); });

}  // namespace
}  // namespace orvanta
