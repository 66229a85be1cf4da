#include "orvanta/reports/documents/pdf_report_writer.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>

#include "orvanta/drawing/sketch_painter.h"
#include "common/files/file_writer.h"
#include "orvanta/reports/documents/report_time.h"

namespace orvanta {
namespace {

// Lengths of text formats are pixels at 96 dots per inch, whatever the device.
double pt(double points) { return points * 96.0 / 72.0; }
double mm(double millimetres) { return millimetres * 96.0 / 25.4; }

constexpr int pdf_dpi = 300;
// Cell padding of the data tables.
constexpr double cell_padding_x = 6;
constexpr double cell_padding_y = 3;

QString q(const std::string& text) { return QString::fromStdString(text); }
QColor colour(const std::string& name) { return QColor(q(name)); }

Qt::Alignment alignment(TextAlign align) { return align == TextAlign::Centre ? Qt::AlignHCenter : Qt::AlignLeft; }

QTextCharFormat char_format(const PdfFonts& fonts, bool bold, double size, const std::string& text_colour) {
  QTextCharFormat format;
  format.setFontFamilies({bold ? fonts.bold : fonts.regular});
  format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
  format.setFontPointSize(size);
  // Letters as typed: no "fi" ligature, so the PDF's text reads back as written.
  format.setFontStyleStrategy(QFont::PreferNoShaping);
  format.setForeground(colour(text_colour));
  return format;
}

QTextBlockFormat block_format(Qt::Alignment align, double leading) {
  QTextBlockFormat format;
  format.setAlignment(align);
  format.setLineHeight(pt(leading), QTextBlockFormat::FixedHeight);
  return format;
}

// A heading and the first line of what follows it: both must stand on one page.
struct KeptHeading {
  QTextCursor heading;  // inside its one-cell table when it is boxed
  QTextCursor next;
};

// Adds the blocks in order. The gap above an element is what has piled up
// since the last one (its space after, spaces) and the element's own space
// before where that is larger than the space after right above it.
class DocumentBuilder {
 public:
  DocumentBuilder(QTextDocument& document, const PdfFonts& fonts)
      : document_(document), fonts_(fonts), cursor_(&document) {}

  const std::vector<KeptHeading>& kept_headings() const { return kept_; }

  void add(const ReportParagraph& p) {
    const ParagraphStyle& s = p.style;
    if (!s.background.empty() || s.border > 0) {
      add_boxed(p);
    } else {
      next_block();
      QTextBlockFormat format = block_format(alignment(s.align), s.leading);
      format.setTopMargin(pt(take_gap(s.space_before)));
      cursor_.setBlockFormat(format);
      cursor_.insertText(q(p.text), char_format(fonts_, s.bold, s.size, s.colour));
      placed(cursor_, s.keep_with_next);
    }
    gap_ = s.space_after;
    last_after_ = s.space_after;
  }

  void add(const ReportSpace& space) {
    gap_ += space.height;
    last_after_ = 0;
  }

  // In a one-cell table: a page break then moves the whole drawing, and
  // the page before does not paint it.
  void add(const ReportImage& image) {
    const QUrl name(QStringLiteral("orvanta-report:drawing/%1").arg(++images_));
    document_.addResource(QTextDocument::ImageResource, name, drawing::render_sketch(image.sketch));
    QTextTableFormat format = grid_format(0, {});
    format.setAlignment(Qt::AlignHCenter);
    format.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, mm(image.width_mm))});
    format.setTopMargin(pt(take_gap(0)));
    QTextCursor inside = insert_table(1, 1, format)->cellAt(0, 0).firstCursorPosition();
    QTextImageFormat picture;
    picture.setName(name.toString());
    picture.setWidth(mm(image.width_mm));
    picture.setHeight(mm(image.height_mm));
    inside.insertImage(picture);
    placed(inside, false);
    leave_table();
  }

  void add(const ReportTable& table) {
    if (table.rows.empty()) return;
    const TableStyle& s = table.style;
    const int rows = static_cast<int>(table.rows.size());
    const int columns = static_cast<int>(s.column_widths_mm.size());
    QTextTableFormat format = grid_format(s.grid, s.grid_colour);
    format.setAlignment(Qt::AlignHCenter);
    format.setTopMargin(pt(take_gap(0)));
    QList<QTextLength> widths;
    for (double w : s.column_widths_mm) widths << QTextLength(QTextLength::FixedLength, mm(w));
    format.setColumnWidthConstraints(widths);
    QTextTable* grid = insert_table(rows, columns, format);
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < columns && c < static_cast<int>(table.rows[r].size()); ++c) {
        fill_cell(grid->cellAt(r, c), table.rows[r][c], s, r, c);
      }
    }
    placed(grid->cellAt(0, 0).firstCursorPosition(), false);
    leave_table();
  }

 private:
  // A paragraph with a background or a border: a one-cell table.
  void add_boxed(const ReportParagraph& p) {
    const ParagraphStyle& s = p.style;
    QTextTableFormat format = grid_format(s.border, s.border_colour);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    format.setTopMargin(pt(take_gap(s.space_before)));
    QTextTable* box = insert_table(1, 1, format);
    QTextTableCell cell = box->cellAt(0, 0);
    QTextTableCellFormat cell_format = cell.format().toTableCellFormat();
    set_cell_border(cell_format, s.border, s.border_colour);
    if (!s.background.empty()) cell_format.setBackground(colour(s.background));
    cell_format.setTopPadding(pt(s.padding.top));
    cell_format.setRightPadding(pt(s.padding.right));
    cell_format.setBottomPadding(pt(s.padding.bottom));
    cell_format.setLeftPadding(pt(s.padding.left));
    cell.setFormat(cell_format);
    QTextCursor inside = cell.firstCursorPosition();
    inside.setBlockFormat(block_format(alignment(s.align), s.leading));
    inside.insertText(q(p.text), char_format(fonts_, s.bold, s.size, s.colour));
    placed(inside, s.keep_with_next);
    leave_table();
  }

  // Pairs a pending heading with the element just added.
  void placed(QTextCursor first, bool keep_with_next) {
    first.setKeepPositionOnInsert(true);
    if (pending_) {
      pending_->next = first;
      kept_.push_back(*pending_);
      pending_.reset();
    }
    if (keep_with_next) pending_ = KeptHeading{first, {}};
  }

  void fill_cell(QTextTableCell cell, const std::string& text, const TableStyle& s, int row, int column) {
    const bool header = row == 0;
    QTextTableCellFormat format = cell.format().toTableCellFormat();
    const std::string& background =
        header ? s.header_background
               : (s.row_backgrounds.empty() ? std::string() : s.row_backgrounds[(row - 1) % s.row_backgrounds.size()]);
    if (!background.empty()) format.setBackground(colour(background));
    set_cell_border(format, s.grid, s.grid_colour);
    format.setVerticalAlignment(QTextCharFormat::AlignMiddle);
    format.setLeftPadding(pt(cell_padding_x));
    format.setRightPadding(pt(cell_padding_x));
    format.setTopPadding(pt(cell_padding_y));
    format.setBottomPadding(pt(cell_padding_y));
    cell.setFormat(format);
    const bool centred = !header && s.centred_columns.contains(column);
    QTextCursor inside = cell.firstCursorPosition();
    inside.setBlockFormat(block_format(centred ? Qt::AlignHCenter : Qt::AlignLeft, s.size * 1.2));
    const std::string text_colour = header ? s.header_colour : "#000000";
    inside.insertText(q(text), char_format(fonts_, header || s.body_bold, s.size, text_colour));
  }

  static QTextTableFormat grid_format(double width, const std::string& line_colour) {
    QTextTableFormat format;
    format.setCellSpacing(0);
    format.setCellPadding(0);
    format.setBorderCollapse(true);
    format.setBorder(pt(width));
    format.setBorderStyle(width > 0 ? QTextFrameFormat::BorderStyle_Solid : QTextFrameFormat::BorderStyle_None);
    if (!line_colour.empty()) format.setBorderBrush(colour(line_colour));
    return format;
  }

  // Collapsed borders: each cell draws its own lines of the grid.
  static void set_cell_border(QTextTableCellFormat& format, double width, const std::string& line_colour) {
    if (width <= 0) return;
    format.setBorder(pt(width));
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderBrush(colour(line_colour));
  }

  QTextTable* insert_table(int rows, int columns, const QTextTableFormat& format) {
    fresh_ = false;
    return cursor_.insertTable(rows, columns, format);
  }

  // The cursor goes to the empty block the document keeps after a table.
  void leave_table() {
    cursor_ = document_.rootFrame()->lastCursorPosition();
    fresh_ = true;
  }

  double take_gap(double space_before) {
    const double gap = gap_ + std::max(space_before - last_after_, 0.0);
    gap_ = 0;
    last_after_ = 0;
    return gap;
  }

  void next_block() {
    if (!fresh_) cursor_.insertBlock();
    fresh_ = false;
  }

  QTextDocument& document_;
  const PdfFonts& fonts_;
  QTextCursor cursor_;
  bool fresh_ = true;  // the cursor's block is empty and unused
  double gap_ = 0;         // points piled up for the next element
  double last_after_ = 0;  // space after of the paragraph right above
  int images_ = 0;
  std::optional<KeptHeading> pending_;
  std::vector<KeptHeading> kept_;
};

QRectF line_of(const QTextDocument& text, const QTextCursor& cursor) {
  return text.documentLayout()->blockBoundingRect(cursor.block());
}

int page_of(const QTextDocument& text, const QTextCursor& cursor) {
  return static_cast<int>(line_of(text, cursor).top() / text.pageSize().height());
}

// Within its own height of the page's top edge: nothing stands above it.
bool opens_page(const QTextDocument& text, const QTextCursor& heading) {
  const QRectF line = line_of(text, heading);
  return line.top() - page_of(text, heading) * text.pageSize().height() < line.height();
}

void break_before(const KeptHeading& k) {
  if (QTextTable* box = k.heading.currentTable()) {
    QTextTableFormat format = box->format();
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    format.setTopMargin(0);
    box->setFormat(format);
  } else {
    QTextCursor heading(k.heading.block());  // the stored cursor may span a selection by now
    QTextBlockFormat format = heading.blockFormat();
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    format.setTopMargin(0);
    heading.setBlockFormat(format);
  }
}

// A format change lays out only part of the document again and leaves the
// rest to a timer of the event loop, which a report written from the command
// line never runs: blocks below would stay unlaid and missing from the PDF.
void lay_out_again(QTextDocument& text) {
  text.markContentsDirty(0, text.characterCount());
  text.documentLayout()->documentSize();  // completes the layout
}

bool same_block(const QTextCursor& a, const QTextCursor& b) { return a.block() == b.block(); }

// A heading left alone at the foot of a page starts the next page instead,
// together with the headings right above it on that page. Headings are taken
// in order, as each move shifts everything below it.
void keep_headings_with_next(QTextDocument& text, const std::vector<KeptHeading>& kept) {
  for (std::size_t i = 0; i < kept.size(); ++i) {
    if (page_of(text, kept[i].heading) == page_of(text, kept[i].next)) continue;
    std::size_t first = i;
    while (first > 0 && same_block(kept[first - 1].next, kept[first].heading) &&
           page_of(text, kept[first - 1].heading) == page_of(text, kept[first].heading)) {
      --first;
    }
    if (!opens_page(text, kept[first].heading)) {
      break_before(kept[first]);
      lay_out_again(text);
    }
  }
}

void paint_pages(QTextDocument& text, QPdfWriter& writer) {
  const QSizeF page = text.pageSize();
  QPainter painter(&writer);
  for (int index = 0; index < text.pageCount(); ++index) {
    if (index > 0) writer.newPage();
    painter.save();
    painter.translate(0, -index * page.height());
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = QRectF(0, index * page.height(), page.width(), page.height());
    painter.setClipRect(context.clip);
    text.documentLayout()->draw(&painter, context);
    painter.restore();
  }
  painter.end();
}

}  // namespace

QByteArray render_pdf_report(const ReportDocument& document, const PdfFonts& fonts) {
  QByteArray pdf;
  QBuffer device(&pdf);
  device.open(QIODevice::WriteOnly);
  QPdfWriter writer(&device);
  writer.setResolution(pdf_dpi);
  const Box& m = document.margins_mm;
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(m.left, m.top, m.right, m.bottom), QPageLayout::Millimeter));
  writer.setTitle(q(document.title));
  writer.setCreator(QStringLiteral("Orvanta"));

  QTextDocument text;
  text.setUndoRedoEnabled(false);
  text.setDocumentMargin(0);
  DocumentBuilder builder(text, fonts);
  for (const ReportBlock& block : document.blocks) {
    std::visit([&builder](const auto& b) { builder.add(b); }, block);
  }
  // Laid out once, when complete: a layout present while the tables are
  // filled would redo a table for every cell.
  text.documentLayout()->setPaintDevice(&writer);
  text.setPageSize(writer.pageLayout().paintRectPixels(pdf_dpi).size());
  keep_headings_with_next(text, builder.kept_headings());
  paint_pages(text, writer);
  if (const auto epoch = source_date_epoch()) stamp_pdf_creation_date(pdf, *epoch);
  return pdf;
}

std::optional<QString> write_pdf_report(const ReportDocument& document, const PdfFonts& fonts, const QString& path) {
  if (const auto failed = files::write_file(path, render_pdf_report(document, fonts))) return files::describe(*failed, files::Language::Serbian);
  return std::nullopt;
}

}  // namespace orvanta
