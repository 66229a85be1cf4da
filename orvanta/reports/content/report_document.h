#pragma once
// A flowing A4 report as data: paragraphs in named styles, vertical spaces,
// drawings placed at a size in millimetres and tables with their styles.
// Texts are plain: nothing in them is read as markup. Lengths are points
// unless a name says millimetres.
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "orvanta/drawing_engine/sketch.h"
#include "orvanta/presentation/output/safe_units.h"
#include "orvanta/presentation/palette.h"

namespace orvanta {

enum class TextAlign { Left, Centre };

struct Box {
  double top = 0;
  double right = 0;
  double bottom = 0;
  double left = 0;
};

struct ParagraphStyle {
  bool bold = false;
  double size = 10;
  double leading = 12;
  TextAlign align = TextAlign::Left;
  std::string colour = colours::black;
  std::string background{};  // empty: none
  double space_before = 0;
  double space_after = 0;
  Box padding{};  // around the text, inside the background and border
  double border = 0;
  std::string border_colour{};
  bool keep_with_next = false;  // a heading: it goes to the next page with what follows it
};

struct ReportParagraph {
  std::string text;
  ParagraphStyle style;
};

struct ReportSpace {
  double height = 0;
};

struct ReportImage {
  drawing::Sketch sketch;  // rendered once at its own pixel size
  double width_mm = 0;
  double height_mm = 0;
};

struct TableStyle {
  std::vector<double> column_widths_mm{};
  std::string header_background{};
  std::string header_colour{};
  bool body_bold = false;
  double size = 9;
  double grid = 0.5;
  std::string grid_colour = colours::gray;
  std::vector<std::string> row_backgrounds{};  // body rows cycle through these
  std::set<int> centred_columns{};             // in the body rows
};

struct ReportTable {
  TextTable rows;  // the first row is the header
  TableStyle style;
};

using ReportBlock = std::variant<ReportParagraph, ReportSpace, ReportImage, ReportTable>;

struct ReportDocument {
  std::string title;  // document metadata
  Box margins_mm;
  std::vector<ReportBlock> blocks;

  void paragraph(std::string text, const ParagraphStyle& style) {
    blocks.emplace_back(ReportParagraph{std::move(text), style});
  }
  void space(double height) { blocks.emplace_back(ReportSpace{height}); }
};

}  // namespace orvanta
