#pragma once
// The modal "Report trenutnog prikaza" dialog of a module window: save the
// current view as TXT or PDF, or close.
class QWidget;

namespace orvanta {

class ModuleWindow;

// Shown with window modality (no nested event loop); deleted when closed.
QWidget* open_current_report_dialog(ModuleWindow& window);

}  // namespace orvanta
