#include "orvanta/reports/current_report_export.h"

#include "common/ui/dialogs.h"
#include "orvanta/module_frame/module_window.h"
#include "orvanta/reports/content/report_text.h"
#include "orvanta/reports/documents/current_view_files.h"
#include "orvanta/reports/documents/report_time.h"
#include "orvanta/reports/report_environment.h"

namespace orvanta {
namespace {

const QString box_title = QStringLiteral("Report prikaza");

// The shown text; empty after a warning that there is none.
std::string shown_text(const ModuleWindow& window, QWidget* parent, const char* hint) {
  std::string text = collect_report_text(window.output_items());
  if (text.empty()) {
    ui::show_warning(parent, box_title, QStringLiteral("Nema tekstualnog sadržaja za eksport.\n") + hint);
  }
  return text;
}

}  // namespace

ExportOutcome export_current_report_txt(ModuleWindow& window, QWidget* parent) {
  const std::string text = shown_text(window, parent, "Ako je prikazana samo grafika, prvo pokreni proračun ili INFO.");
  if (text.empty()) return ExportOutcome::NothingToSave;
  const QString path =
      ui::ask_save_path(parent, {"Sačuvaj trenutni prikaz kao TXT", {}, "Tekstualni fajl (*.txt)", "txt"});
  if (path.isEmpty()) return ExportOutcome::Cancelled;
  if (const auto failure = write_current_view_txt(path, text, report_environment().clock())) {
    ui::show_error(parent, "Greška", "Nije moguće sačuvati TXT report:\n" + *failure);
    return ExportOutcome::Failed;
  }
  ui::show_info(parent, box_title, "TXT report je sačuvan:\n" + path);
  return ExportOutcome::Saved;
}

ExportOutcome export_current_report_pdf(ModuleWindow& window, QWidget* parent) {
  const std::string text = shown_text(window, parent, "Prvo pokreni Izračunaj ili INFO.");
  if (text.empty()) return ExportOutcome::NothingToSave;
  const QString path = ui::ask_save_path(parent, {"Sačuvaj trenutni prikaz kao PDF", {}, "PDF fajl (*.pdf)", "pdf"});
  if (path.isEmpty()) return ExportOutcome::Cancelled;
  const ReportEnvironment& environment = report_environment();
  CurrentView view;
  view.kind = window.model_kind();
  view.compute = [&window] { return compute_section(window.model_kind(), window.read_inputs()); };
  view.report_text = text;
  view.shown = window.output_items();
  view.timestamp = report_timestamp(environment.clock());
  if (const auto failure = write_current_view_pdf(path, std::move(view), environment.current_view_fonts)) {
    ui::show_error(parent, box_title, "Nije moguće napraviti PDF report:\n" + *failure);
    return ExportOutcome::Failed;
  }
  ui::show_info(parent, box_title, "PDF report je sačuvan:\n" + path);
  return ExportOutcome::Saved;
}

}  // namespace orvanta
