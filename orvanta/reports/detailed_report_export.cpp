#include "orvanta/reports/detailed_report_export.h"

#include <exception>

#include "common/ui/dialogs.h"
#include "orvanta/model/torsion_box_model.h"
#include "orvanta/module_frame/module_window.h"
#include "orvanta/reports/documents/detailed_report_files.h"
#include "orvanta/reports/documents/report_time.h"
#include "orvanta/reports/report_environment.h"

namespace orvanta {
namespace {

void show_failure(ModuleWindow& window, const QString& reason) {
  ui::show_error(&window, "Greška", "Nije moguće napraviti PDF izveštaj:\n" + reason);
}

}  // namespace

void export_detailed_report_pdf(ModuleWindow& window) {
  // The calculation and the fonts come first, before any file is asked for.
  TorsionBoxResults results;
  try {
    results = compute_torsion_box(window.read_inputs());
  } catch (const std::exception& error) {
    show_failure(window, QString::fromUtf8(error.what()));
    return;
  }
  const ReportEnvironment& environment = report_environment();
  const std::optional<PdfFonts> fonts = find_pdf_fonts(environment.detailed_report_fonts);
  if (!fonts) {
    show_failure(window, QString::fromUtf8(detailed_report_font_message));
    return;
  }
  const QString path = ui::ask_save_path(&window, {"Sačuvaj PDF izveštaj", {}, "PDF fajl (*.pdf)", "pdf"});
  if (path.isEmpty()) return;
  const std::string timestamp = report_timestamp(environment.clock());
  if (const auto failure = write_detailed_report_pdf(path, results, *fonts, timestamp)) {
    show_failure(window, *failure);
    return;
  }
  ui::show_info(&window, "Uspeh", "PDF izveštaj je uspešno sačuvan:\n" + path);
}

}  // namespace orvanta
