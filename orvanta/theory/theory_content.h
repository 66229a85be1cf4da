#pragma once
// The theory reference as data: the sections of the INFO window in order,
// each with its contents label and its paragraphs, equations and tables.
#include <array>
#include <string>
#include <variant>
#include <vector>

namespace orvanta {

struct TheoryParagraph {
  std::string text;
  bool bold = false;
  std::string colour{};  // "#rrggbb"; empty: the palette's text colour
  int size = 10;         // points
};

// One line of plain characters, shown in an equation box.
struct TheoryEquation {
  std::string text;
};

// Rows of three texts; the first row is the header.
struct TheoryTable {
  std::vector<std::array<std::string, 3>> rows;
};

using TheoryItem = std::variant<TheoryParagraph, TheoryEquation, TheoryTable>;

struct TheorySection {
  std::string contents_label;  // its button in the contents: "Namena programa"
  std::string title;           // its card: "1. Namena programa"
  std::vector<TheoryItem> items;
};

// The eleven sections, from the program's purpose to the model's limits.
const std::vector<TheorySection>& theory_sections();

}  // namespace orvanta
