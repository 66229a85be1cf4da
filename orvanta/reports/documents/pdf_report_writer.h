#pragma once
// Lays a report document out on A4 portrait pages and writes it as PDF.
// Every text goes in as plain text; each drawing is rendered once and placed
// from memory.
#include <optional>

#include <QString>

#include "orvanta/presentation/report_document.h"
#include "orvanta/reports/documents/report_fonts.h"

class QIODevice;

namespace orvanta {

// Writes the PDF to an open device.
void paint_pdf_report(const ReportDocument& document, const PdfFonts& fonts, QIODevice& device);

// Writes the PDF to `path` atomically: the failure's text, and the previous
// file (if any) untouched, when it cannot be written.
std::optional<QString> write_pdf_report(const ReportDocument& document, const PdfFonts& fonts, const QString& path);

}  // namespace orvanta
