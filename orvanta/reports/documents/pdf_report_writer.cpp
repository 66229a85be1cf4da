#include "orvanta/reports/documents/pdf_report_writer.h"

#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

#include "orvanta/drawing_engine/sketch_painter.h"
#include "orvanta/reports/documents/report_file.h"
#include "orvanta/reports/documents/report_page_breaks.h"
#include "orvanta/reports/documents/report_text_document.h"
#include "orvanta/reports/documents/report_time.h"

namespace orvanta {
namespace {

constexpr int pdf_dpi = 300;

// Each drawing once, whatever number of times the document is laid out.
std::vector<QImage> rendered_drawings(const ReportDocument& document) {
  std::vector<QImage> drawings;
  for (const ReportBlock& block : document.blocks) {
    if (const auto* image = std::get_if<ReportImage>(&block)) drawings.push_back(drawing::render_sketch(image->sketch));
  }
  return drawings;
}

// A new page size or a format change lays out only part of the document and
// leaves the rest to a timer of the event loop, which a report written from
// the command line never runs: blocks below would stay unlaid and missing
// from the PDF.
void lay_out_again(QTextDocument& text) {
  text.markContentsDirty(0, text.characterCount());
  text.documentLayout()->documentSize();  // completes the layout
}

// Laid out once, when complete: a layout present while the tables are
// filled would redo a table for every cell.
void lay_out(QTextDocument& text, QPdfWriter& writer) {
  text.documentLayout()->setPaintDevice(&writer);
  text.setPageSize(writer.pageLayout().paintRectPixels(pdf_dpi).size());
  lay_out_again(text);
}

// The document is built and laid out again with each page start that mends
// a fault, until there is none: every start moves all that follows it.
std::unique_ptr<QTextDocument> paged_document(const ReportDocument& document, const PdfFonts& fonts,
                                              QPdfWriter& writer) {
  const std::vector<QImage> drawings = rendered_drawings(document);
  PageStarts starts;
  for (;;) {
    auto text = std::make_unique<QTextDocument>();
    text->setUndoRedoEnabled(false);
    text->setDocumentMargin(0);
    const std::vector<PlacedBlock> placed = build_text_document(*text, document, fonts, drawings, starts);
    lay_out(*text, writer);
    if (!add_page_start(*text, placed, starts)) return text;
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
  writer.setTitle(QString::fromStdString(document.title));
  writer.setCreator(QStringLiteral("Orvanta"));

  const std::unique_ptr<QTextDocument> text = paged_document(document, fonts, writer);
  paint_pages(*text, writer);
  if (const auto epoch = source_date_epoch()) stamp_pdf_creation_date(pdf, *epoch);
  return pdf;
}

std::optional<QString> write_pdf_report(const ReportDocument& document, const PdfFonts& fonts, const QString& path) {
  return save_report(path, render_pdf_report(document, fonts));
}

}  // namespace orvanta
