// Every line a module window shows keeps its kind in the reports: a section
// title on screen is a section heading in the PDF, a formula line a formula
// box, an emphasis line a bold coloured line, a plain line a plain line and a
// table row a row of a table; the TXT holds every line. Checked over every
// page of every module after each command, lines found by their text.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "orvanta/model/read_inputs.h"
#include "orvanta/presentation/drawings/full_naca_graphics.h"
#include "orvanta/presentation/drawings/naca_box_graphics.h"
#include "orvanta/presentation/drawings/solid_rect_graphics.h"
#include "orvanta/presentation/drawings/torsion_box_graphics.h"
#include "orvanta/presentation/pages/full_naca_pages.h"
#include "orvanta/presentation/pages/naca_box_pages.h"
#include "orvanta/presentation/pages/section_results_page.h"
#include "orvanta/presentation/pages/solid_rect_pages.h"
#include "orvanta/presentation/pages/torsion_box_pages.h"
#include "orvanta/reports/content/current_view_report.h"
#include "orvanta/reports/content/report_text.h"
#include "orvanta/reports/content/utf8_text.h"

namespace orvanta {
namespace {

AnyResults results_of_defaults(ModelKind kind) { return compute_section(kind, read_inputs(kind, field_texts(kind))); }

Page info_page_of(ModelKind kind) {
  switch (kind) {
    case ModelKind::TorsionBox: return torsion_box_info_page();
    case ModelKind::SolidRect: return solid_rect_info_page();
    case ModelKind::FullNaca: return full_naca_info_page();
    case ModelKind::NacaBox: return naca_box_info_page();
  }
  return {};
}

Page graphics_lines_of(const AnyResults& results) {
  return std::visit(
      [](const auto& r) -> Page {
        using R = std::decay_t<decltype(r)>;
        if constexpr (std::is_same_v<R, TorsionBoxResults>) return torsion_box_graphics_page(r).lines;
        if constexpr (std::is_same_v<R, SolidRectResults>) return solid_rect_graphics_page(r).lines;
        if constexpr (std::is_same_v<R, FullNacaResults>) return full_naca_graphics_page(r).lines;
        if constexpr (std::is_same_v<R, NacaBoxResults>) return naca_box_graphics_page(r).lines;
      },
      results);
}

struct ShownPage {
  std::string name;  // module and command
  ModelKind kind;
  std::vector<OutputItem> items;
};

// What each module's output area holds after "ℹ️ INFO", "🧮 Izračunaj" and "📐 Grafika".
std::vector<ShownPage> every_shown_page() {
  const std::vector<std::pair<ModelKind, std::string>> modules = {{ModelKind::TorsionBox, "torsion box"},
                                                                  {ModelKind::SolidRect, "solid rectangle"},
                                                                  {ModelKind::FullNaca, "full NACA"},
                                                                  {ModelKind::NacaBox, "NACA box"}};
  std::vector<ShownPage> pages;
  for (const auto& [kind, name] : modules) {
    const AnyResults results = results_of_defaults(kind);
    pages.push_back({name + " INFO", kind, page_items(info_page_of(kind))});
    pages.push_back({name + " Izračunaj", kind, page_items(section_results_page(results))});
    std::vector<OutputItem> graphics = {make_drawing_item()};
    for (OutputItem& item : page_items(graphics_lines_of(results))) graphics.push_back(std::move(item));
    pages.push_back({name + " Grafika", kind, std::move(graphics)});
  }
  return pages;
}

ReportDocument pdf_of(const ShownPage& page) {
  return current_view_report({page.kind, [kind = page.kind] { return results_of_defaults(kind); },
                              collect_report_text(page.items), "05.03.2026. 09:07:03", "DejaVu Sans", page.items});
}

// The kind a PDF paragraph's style stands for.
OutputKind kind_of(const ParagraphStyle& style) {
  if (style.keep_with_next) return OutputKind::SectionTitle;
  if (style.border > 0) return OutputKind::Formula;
  if (style.bold && style.colour != colours::black) return OutputKind::Emphasis;
  return OutputKind::Plain;
}

const char* name_of(OutputKind kind) {
  switch (kind) {
    case OutputKind::SectionTitle: return "section title";
    case OutputKind::Formula: return "formula";
    case OutputKind::Emphasis: return "emphasis";
    case OutputKind::Plain: return "plain";
    default: return "other";
  }
}

bool table_holds(const ReportTable& table, const OutputItem& row) {
  for (const std::vector<std::string>& cells : table.rows) {
    if (std::equal(cells.begin(), cells.end(), row.cells.begin(), row.cells.end())) return true;
  }
  return false;
}

// Walks the document's blocks in order, finding each shown line by its text.
class DocumentWalk {
 public:
  explicit DocumentWalk(const ReportDocument& doc) : doc_(doc) {}

  // The kind the next paragraph with this text is printed as; none if absent.
  std::optional<OutputKind> kind_of_next(const std::string& text) {
    const std::string printed = keep_double_spaces(text);
    for (std::size_t i = at_; i < doc_.blocks.size(); ++i) {
      const auto* p = std::get_if<ReportParagraph>(&doc_.blocks[i]);
      if (p && p->text == printed) {
        at_ = i + 1;
        return kind_of(p->style);
      }
    }
    return std::nullopt;
  }

  // Whether the row is in the next table (or the one just left).
  bool table_row(const OutputItem& row) {
    for (std::size_t i = at_ > 0 ? at_ - 1 : 0; i < doc_.blocks.size(); ++i) {
      const auto* t = std::get_if<ReportTable>(&doc_.blocks[i]);
      if (t && table_holds(*t, row)) {
        at_ = i + 1;
        return true;
      }
    }
    return false;
  }

 private:
  const ReportDocument& doc_;
  std::size_t at_ = 0;
};

bool is_rule(const OutputItem& row) {
  return std::all_of(row.cells.begin(), row.cells.end(),
                     [](const std::string& c) { return c.find_first_not_of("- ") == std::string::npos; });
}

TEST(ReportLineKinds, EveryShownLineHasItsScreenKindInThePdfAndIsInTheTxt) {
  for (const ShownPage& page : every_shown_page()) {
    SCOPED_TRACE(page.name);
    const ReportDocument doc = pdf_of(page);
    const std::string txt = txt_report_content(collect_report_text(page.items), "05.03.2026. 09:07:03");
    DocumentWalk walk(doc);
    std::size_t txt_at = 0;
    for (const OutputItem& item : page.items) {
      if (item.kind == OutputKind::Spacer || item.kind == OutputKind::Drawing) continue;
      if (item.kind == OutputKind::TableRow) {
        if (!is_rule(item)) {
          EXPECT_TRUE(walk.table_row(item)) << item.cells[0] << " | " << item.cells[1];
        }
        continue;
      }
      const std::string text(trimmed(item.text));
      EXPECT_EQ(walk.kind_of_next(text), item.kind) << text << " should be " << name_of(item.kind);
      txt_at = txt.find(text + "\n", txt_at);
      EXPECT_NE(txt_at, std::string::npos) << "missing in the TXT: " << text;
    }
  }
}

// The lines a reader met as large blue headings in the middle of the steps.
TEST(ReportLineKinds, TheIntegralLinesOfTheTorsionBoxAreFormulasNotHeadings) {
  const ShownPage results{"torsion box Izračunaj", ModelKind::TorsionBox,
                          page_items(section_results_page(results_of_defaults(ModelKind::TorsionBox)))};
  std::vector<OutputKind> kinds;
  for (const ReportBlock& block : pdf_of(results).blocks) {
    const auto* p = std::get_if<ReportParagraph>(&block);
    if (p && p->text.starts_with("I = ")) kinds.push_back(kind_of(p->style));
  }
  EXPECT_EQ(kinds, (std::vector<OutputKind>{OutputKind::Formula, OutputKind::Formula}));
}

// A text without its window (the command line) reports the results page.
TEST(ReportLineKinds, AViewWithoutItsItemsReportsTheResultsPage) {
  const CurrentView view{ModelKind::SolidRect,
                         [] { return results_of_defaults(ModelKind::SolidRect); },
                         "a\nb",
                         "05.03.2026. 09:07:03",
                         "DejaVu Sans",
                         {}};
  const std::vector<OutputItem> items = report_items(view);
  EXPECT_EQ(collect_report_text(items), collect_report_text(page_items(section_results_page(view.compute()))));
}

}  // namespace
}  // namespace orvanta
