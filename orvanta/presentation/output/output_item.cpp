#include "orvanta/presentation/output/output_item.h"

#include <algorithm>

#include "common/asciitext/trimmed.h"
#include "orvanta/presentation/output/safe_units.h"

namespace orvanta {
namespace {

constexpr std::string_view title_prefixes[] = {"INFO", "PRORAČUN", "KONAČNI REZULTATI", "REZULTAT PRORAČUNA"};

// Lines that start like this read as statements, not formulas.
constexpr std::string_view plain_prefixes[] = {"Klasa", "Porodica", "Prednja",     "Zadnja", "Usvojena",  "Preporuka",
                                               "Masa",  "V_D",      "Cthetatheta", "dC_z",   "l_char",    "l_box",
                                               "e =",   "gamma =",  "m =",         "V =",    "Upozorenje"};

constexpr std::string_view formula_markers[] = {"=",   "sqrt", "integral", "delta", "theta", "gamma",
                                                " * ", "^",    "[m^4]",    "[m^2]", "[m^3]"};

constexpr std::size_t formula_length_limit = 155;

// Characters, not bytes: continuation bytes of UTF-8 are not counted.
std::size_t character_count(std::string_view text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

template <std::size_t N>
bool starts_with_any(std::string_view text, const std::string_view (&prefixes)[N]) {
  return std::any_of(std::begin(prefixes), std::end(prefixes), [&](std::string_view p) { return text.starts_with(p); });
}

template <std::size_t N>
bool contains_any(std::string_view text, const std::string_view (&parts)[N]) {
  return std::any_of(std::begin(parts), std::end(parts),
                     [&](std::string_view p) { return text.find(p) != std::string_view::npos; });
}

bool is_section_title(std::string_view t, bool bold, std::string_view colour) {
  return bold && (colour == "navy" || colour == "darkgreen" || starts_with_any(t, title_prefixes));
}

bool looks_like_formula(std::string_view t) {
  return !t.empty() && character_count(t) < formula_length_limit && !starts_with_any(t, plain_prefixes) &&
         contains_any(t, formula_markers);
}

}  // namespace

OutputKind classify_line(std::string_view text, bool bold, std::string_view colour) {
  if (text.empty()) return OutputKind::Spacer;
  const std::string_view t = asciitext::trimmed(text);
  if (is_section_title(t, bold, colour)) return OutputKind::SectionTitle;
  if (colour == "purple" || looks_like_formula(t)) return OutputKind::Formula;
  if (bold && (colour == "darkblue" || colour == "red")) return OutputKind::Emphasis;
  return OutputKind::Plain;
}

OutputItem make_line_item(std::string_view text, bool bold, std::string_view colour, int pady, int size) {
  OutputItem item;
  item.text = safe_units(text);
  item.kind = classify_line(item.text, bold, colour);
  item.bold = bold;
  item.colour = std::string(colour);
  item.pady = pady;
  item.size = size;
  return item;
}

OutputItem make_table_row_item(const std::array<std::string, 3>& cells, bool bold) {
  OutputItem item;
  item.kind = OutputKind::TableRow;
  for (std::size_t i = 0; i < cells.size(); ++i) item.cells[i] = safe_units(cells[i]);
  item.bold = bold;
  return item;
}

OutputItem make_drawing_item() {
  OutputItem item;
  item.kind = OutputKind::Drawing;
  return item;
}

OutputItem make_output_item(const PageItem& entry) {
  if (const auto* line = std::get_if<PageLine>(&entry)) {
    return make_line_item(line->text, line->bold, line->colour, line->pady, line->size);
  }
  const auto& row = std::get<PageTableRow>(entry);
  return make_table_row_item(row.cells, row.bold);
}

std::vector<OutputItem> page_items(const Page& page) {
  std::vector<OutputItem> items;
  items.reserve(page.size());
  for (const auto& entry : page) items.push_back(make_output_item(entry));
  return items;
}

std::vector<std::string> output_item_texts(const std::vector<OutputItem>& items) {
  std::vector<std::string> texts;
  for (const auto& item : items) {
    switch (item.kind) {
      case OutputKind::Spacer:
      case OutputKind::Drawing: break;
      case OutputKind::TableRow: texts.insert(texts.end(), item.cells.begin(), item.cells.end()); break;
      default: texts.push_back(item.text);
    }
  }
  return texts;
}

int spacer_height(int pady) { return std::max(6, 3 * pady); }

}  // namespace orvanta
