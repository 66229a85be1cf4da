#pragma once
// The current-view exports of a module window: what its output area shows, as
// TXT or as PDF with the input table and the module drawing.
class QWidget;

namespace orvanta {

class ModuleWindow;

enum class ExportOutcome { Saved, NothingToSave, Cancelled, Failed };

// Message boxes and the file dialog open over `parent`.
ExportOutcome export_current_report_txt(ModuleWindow& window, QWidget* parent);
ExportOutcome export_current_report_pdf(ModuleWindow& window, QWidget* parent);

}  // namespace orvanta
