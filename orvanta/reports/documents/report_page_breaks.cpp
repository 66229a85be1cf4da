#include "orvanta/reports/documents/report_page_breaks.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>

#include <QAbstractTextDocumentLayout>
#include <QPaintDevice>
#include <QTextDocument>
#include <QTextTable>

namespace orvanta {
namespace {

// Rows of a table that go on to a new page together, where the table has them.
constexpr int rows_kept_together = 3;

// A vertical extent in layout pixels.
struct Span {
  double top = std::numeric_limits<double>::max();
  double bottom = std::numeric_limits<double>::lowest();
};

// Pages of the laid-out document, which has no margins of its own.
class Pages {
 public:
  explicit Pages(const QTextDocument& text) : text_(text), height_(text.pageSize().height()) {
    const QPaintDevice* device = text.documentLayout()->paintDevice();
    scale_ = device ? device->logicalDpiY() / 96.0 : 1.0;
  }

  // A first line's box may start a little above the page it is laid out on.
  int page_at(double y) const { return std::max(0, static_cast<int>(std::floor(y / height_))); }
  double page_top(int page) const { return page * height_; }
  double page_end(int page) const { return (page + 1) * height_; }
  // A length of a text format (pixels at 96 dots per inch) in layout pixels.
  double layout_length(double format_length) const { return format_length * scale_; }
  QRectF block_rect(int position) const { return text_.documentLayout()->blockBoundingRect(text_.findBlock(position)); }
  QRectF block_rect(const QTextBlock& block) const { return text_.documentLayout()->blockBoundingRect(block); }

 private:
  const QTextDocument& text_;
  double height_;
  double scale_;
};

// From the top of the row's tallest cell to the bottom of its lowest, paddings included.
Span row_span(const Pages& pages, QTextTable* table, int row) {
  Span span;
  for (int column = 0; column < table->columns(); ++column) {
    const QTextTableCell cell = table->cellAt(row, column);
    const QTextTableCellFormat format = cell.format().toTableCellFormat();
    const QRectF first = pages.block_rect(cell.firstCursorPosition().block());
    const QRectF last = pages.block_rect(cell.lastCursorPosition().block());
    span.top = std::min(span.top, first.top() - pages.layout_length(format.topPadding()));
    span.bottom = std::max(span.bottom, last.bottom() + pages.layout_length(format.bottomPadding()));
  }
  return span;
}

// The first line of a paragraph, the first row of a table.
Span first_span(const Pages& pages, const PlacedBlock& block) {
  const PlacedPart& part = block.parts.front();
  if (part.table) return row_span(pages, part.table, 0);
  const QRectF rect = pages.block_rect(part.position);
  return {rect.top(), rect.bottom()};
}

int first_page(const Pages& pages, const PlacedBlock& block) { return pages.page_at(first_span(pages, block).top); }

// Nothing of its own height would fit above it on its page.
bool opens_page(const Pages& pages, const Span& span) {
  return span.top - pages.page_top(pages.page_at(span.top)) < span.bottom - span.top;
}

// The first row of the table that does not end on the page of its first row.
// Its grid and, under the last row, its bottom margin stay clear of the foot
// of the page: a row that reaches into them is moved to the next page by the
// layout itself, which then stretches the row above it down to the foot.
std::optional<int> first_row_past_page(const Pages& pages, QTextTable* table) {
  const QTextTableFormat format = table->format();
  // Line boxes differ from the fixed leading by up to about a point.
  const double slack = 2 * 96.0 / 72.0;
  const double page_end = pages.page_end(pages.page_at(row_span(pages, table, 0).top));
  const double limit = page_end - pages.layout_length(2 * format.border() + slack);
  const int last = table->rows() - 1;
  for (int row = 0; row <= last; ++row) {
    const double below = row == last ? pages.layout_length(format.bottomMargin()) : 0.0;
    if (row_span(pages, table, row).bottom > limit - below) return row;
  }
  return std::nullopt;
}

// The block at `index` with the headings right above it on its page.
std::size_t first_of_kept_run(const Pages& pages, const std::vector<PlacedBlock>& placed, std::size_t index) {
  std::size_t first = index;
  while (first > 0 && placed[first - 1].keep_with_next &&
         first_page(pages, placed[first - 1]) == first_page(pages, placed[first])) {
    --first;
  }
  return first;
}

bool start_page_before(const Pages& pages, const PlacedBlock& block, PageStarts& starts) {
  if (starts.blocks.contains(block.index) || opens_page(pages, first_span(pages, block))) return false;
  starts.blocks.insert(block.index);
  return true;
}

// A part of a table that runs past the foot of its page: the rows that do
// not fit go on to the next page (with the last rows of the table kept
// together), or the whole table goes there with the headings above it.
bool mend_table_part(const Pages& pages, const std::vector<PlacedBlock>& placed, std::size_t index, std::size_t part,
                     PageStarts& starts) {
  const PlacedBlock& block = placed[index];
  const PlacedPart& piece = block.parts[part];
  if (!piece.table) return false;
  const std::optional<int> row = first_row_past_page(pages, piece.table);
  if (!row) return false;
  const int header_rows = block.body_rows > 0 ? 1 : 0;
  const auto start_rows_at = [&](int body_row) { return starts.table_rows[block.index].insert(body_row).second; };
  const int crossing = piece.first_row + *row - header_rows;
  if (*row > header_rows) {
    const int kept_with_last = std::min(crossing, block.body_rows - rows_kept_together + 1);
    if (kept_with_last > piece.first_row && start_rows_at(kept_with_last)) return true;
  }
  if (part == 0 && start_page_before(pages, placed[first_of_kept_run(pages, placed, index)], starts)) return true;
  return *row > header_rows && start_rows_at(crossing);
}

}  // namespace

bool add_page_start(const QTextDocument& text, const std::vector<PlacedBlock>& placed, PageStarts& starts) {
  const Pages pages(text);
  for (std::size_t i = 0; i < placed.size(); ++i) {
    const bool heading_alone = placed[i].keep_with_next && i + 1 < placed.size() &&
                               first_page(pages, placed[i]) != first_page(pages, placed[i + 1]);
    if (heading_alone && start_page_before(pages, placed[first_of_kept_run(pages, placed, i)], starts)) return true;
    for (std::size_t part = 0; part < placed[i].parts.size(); ++part) {
      if (mend_table_part(pages, placed, i, part, starts)) return true;
    }
  }
  return false;
}

}  // namespace orvanta
