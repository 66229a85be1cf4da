#pragma once
// The torsion-box detailed report as a PDF file, shared by the window and the
// command line.
#include <optional>
#include <string>

#include <QByteArray>
#include <QString>

#include "orvanta/model/section_results.h"
#include "orvanta/reports/documents/report_fonts.h"

namespace orvanta {

inline constexpr char detailed_report_font_message[] =
    "Nije pronađen odgovarajući Unicode font. Proveri da li postoji DejaVuSans, Arial ili Calibri u "
    "C:\\Windows\\Fonts.";

// The PDF's bytes of the report of `results` in `fonts`.
QByteArray detailed_report_pdf(const TorsionBoxResults& results, const PdfFonts& fonts, const std::string& timestamp);

// Writes the report of `results` in `fonts`; "'PATH': REASON" when it cannot
// be written, and then no file.
std::optional<QString> write_detailed_report_pdf(const QString& path, const TorsionBoxResults& results,
                                                 const PdfFonts& fonts, const std::string& timestamp);

}  // namespace orvanta
