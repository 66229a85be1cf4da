#include "orvanta/reports/content/current_view_report.h"

#include <algorithm>
#include <exception>

#include "orvanta/presentation/pages/section_results_page.h"
#include "orvanta/presentation/palette.h"
#include "orvanta/reports/content/current_view_sketch.h"
#include "orvanta/reports/content/report_input_table.h"
#include "orvanta/reports/content/report_text.h"
#include "orvanta/reports/content/utf8_text.h"

namespace orvanta {
namespace {

constexpr std::string_view default_report_section_title = "Tekstualni izveštaj";

ParagraphStyle title_style() {
  return {.bold = true, .size = 18, .leading = 22, .align = TextAlign::Centre, .colour = colours::bg, .space_after = 2};
}

ParagraphStyle module_style() {
  return {.bold = true,
          .size = 12,
          .leading = 15,
          .align = TextAlign::Centre,
          .colour = colours::royal_blue,
          .space_after = 8};
}

ParagraphStyle subtitle_style() {
  return {.size = 8.5, .leading = 11, .align = TextAlign::Centre, .colour = colours::slate, .space_after = 8};
}

ParagraphStyle section_style() {
  return {.bold = true,
          .size = 12,
          .leading = 15,
          .colour = colours::bright_blue,
          .background = colours::subtext,
          .space_before = 8,
          .space_after = 6,
          .padding = {5, 6, 5, 6},
          .keep_with_next = true};
}

ParagraphStyle line_style() { return {.size = 8.7, .leading = 11.5, .space_before = 6, .space_after = 2}; }

ParagraphStyle formula_style() {
  return {.size = 8.2,
          .leading = 10.5,
          .colour = colours::bg,
          .background = "#eff6ff",
          .space_before = 6,
          .space_after = 3,
          .padding = {4, 4, 4, 4},
          .border = 0.5,
          .border_colour = colours::pale_blue};
}

TableStyle input_table_style() {
  return {.column_widths_mm = {70, 38, 48},
          .header_background = colours::dark_blue,
          .header_colour = colours::white,
          .size = 8.2,
          .grid = 0.35,
          .grid_colour = colours::steel,
          .row_backgrounds = {colours::text, "#eef2ff"}};
}

void add_table_and_drawing(ReportDocument& doc, const CurrentView& view) {
  try {
    const AnyResults results = view.compute();
    const Inputs& inputs = std::visit([](const auto& r) -> const Inputs& { return r.inputs; }, results);
    doc.paragraph("Ulazne veličine", section_style());
    doc.blocks.emplace_back(ReportTable{report_input_table(view.kind, inputs), input_table_style()});
    doc.space(8);
    drawing::Sketch sketch = current_view_sketch(results, view.raster_family);
    doc.paragraph("Grafički prikaz", section_style());
    doc.blocks.emplace_back(ReportImage{std::move(sketch), 176, 106});
    doc.space(6);
  } catch (const std::exception& error) {
    doc.paragraph("Grafički prikaz", section_style());
    doc.paragraph(std::string("Grafički prikaz nije mogao biti generisan: ") + error.what(), line_style());
    doc.space(4);
  }
}

ParagraphStyle emphasis_style(const OutputItem& item) {
  ParagraphStyle style = line_style();
  style.bold = true;
  style.colour = item.colour == "red" ? "#dc2626" : colours::royal_blue;
  return style;
}

// The style of a text line of the kind it has on screen.
ParagraphStyle style_of(const OutputItem& item) {
  ParagraphStyle style = item.kind == OutputKind::Formula ? formula_style() : line_style();
  if (item.kind == OutputKind::Emphasis) return emphasis_style(item);
  style.bold = item.bold;
  return style;
}

TableStyle shown_table_style() {
  return {.column_widths_mm = {40, 100, 30},
          .header_background = colours::subtext,
          .header_colour = colours::bg,
          .size = 8.2,
          .grid = 0.35,
          .grid_colour = colours::steel,
          .row_backgrounds = {colours::text, "#eef2ff"}};
}

// A row of hyphens underlines a table head on screen; the grid does that here.
bool is_rule_row(const OutputItem& row) {
  return std::all_of(row.cells.begin(), row.cells.end(),
                     [](const std::string& cell) { return cell.find_first_not_of("- ") == std::string::npos; });
}

// Lines of the text sections, in the order shown.
class SectionWriter {
 public:
  explicit SectionWriter(ReportDocument& doc) : doc_(doc) {}

  void title(std::string_view text) {
    doc_.paragraph(std::string(text), section_style());
    open_ = true;
  }

  void line(std::string_view text, const ParagraphStyle& style) {
    open_default();
    doc_.paragraph(keep_double_spaces(text), style);
  }

  void table(TextTable rows) {
    open_default();
    doc_.blocks.emplace_back(ReportTable{std::move(rows), shown_table_style()});
  }

 private:
  // Lines before the first title fall under the default title.
  void open_default() {
    if (!open_) title(default_report_section_title);
  }

  ReportDocument& doc_;
  bool open_ = false;
};

// The run of table rows from `first`, the first row being its head; returns
// the index after it.
std::size_t add_table_run(SectionWriter& writer, const std::vector<OutputItem>& items, std::size_t first) {
  TextTable rows;
  std::size_t end = first;
  for (; end < items.size() && items[end].kind == OutputKind::TableRow; ++end) {
    if (end > first && is_rule_row(items[end])) continue;
    rows.emplace_back(items[end].cells.begin(), items[end].cells.end());
  }
  writer.table(std::move(rows));
  return end;
}

void add_text_item(SectionWriter& writer, const OutputItem& item) {
  for (const std::string_view raw : split_text_lines(item.text)) {
    const std::string text = safe_units(trimmed(raw));
    if (text.empty()) continue;
    if (item.kind == OutputKind::SectionTitle) {
      writer.title(text);
    } else {
      writer.line(text, style_of(item));
    }
  }
}

void add_sections(ReportDocument& doc, const std::vector<OutputItem>& items) {
  SectionWriter writer(doc);
  for (std::size_t i = 0; i < items.size();) {
    const OutputItem& item = items[i];
    if (item.kind == OutputKind::TableRow) {
      i = add_table_run(writer, items, i);
      continue;
    }
    // Spacers and drawings carry no text.
    if (item.kind != OutputKind::Spacer && item.kind != OutputKind::Drawing) add_text_item(writer, item);
    ++i;
  }
}

std::vector<OutputItem> plain_lines(std::string_view text) {
  std::vector<OutputItem> items;
  for (const std::string_view line : split_text_lines(text)) items.push_back(make_line_item(line));
  return items;
}

}  // namespace

std::string keep_double_spaces(std::string_view line) {
  std::string out;
  out.reserve(line.size());
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == ' ' && i + 1 < line.size() && line[i + 1] == ' ') {
      out += "\u00A0\u00A0";
      ++i;
    } else {
      out += line[i];
    }
  }
  return out;
}

ReportDocument current_view_report(const CurrentView& view) {
  ReportDocument doc;
  doc.title = "Proračun Brzine Divergencije";
  doc.margins_mm = {15, 16, 15, 16};
  doc.paragraph("Proračun Brzine Divergencije", title_style());
  doc.paragraph(module_report_name(view.kind), module_style());
  doc.paragraph("Generisano: " + view.timestamp, subtitle_style());
  add_table_and_drawing(doc, view);
  add_sections(doc, report_items(view));
  return doc;
}

std::vector<OutputItem> report_items(const CurrentView& view) {
  if (!view.shown.empty()) return view.shown;
  try {
    return page_items(section_results_page(view.compute()));
  } catch (const std::exception&) {
    return plain_lines(view.report_text);
  }
}

}  // namespace orvanta
