#include "orvanta/reports/documents/detailed_report_files.h"

#include "orvanta/presentation/detailed_report.h"
#include "orvanta/reports/documents/pdf_report_writer.h"
#include "orvanta/reports/documents/sketch_text_measure.h"

namespace orvanta {

std::optional<QString> write_detailed_report_pdf(const QString& path, const TorsionBoxResults& results,
                                                 const PdfFonts& fonts, const std::string& timestamp) {
  const DetailedReportSource source{results, timestamp,
                                    raster_family({"DejaVu Sans", "Arial", "Calibri"}).toStdString(),
                                    measure_sketch_text};
  return write_pdf_report(detailed_report(source), fonts, path);
}

}  // namespace orvanta
