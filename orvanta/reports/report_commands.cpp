#include "orvanta/reports/report_commands.h"

#include "orvanta/module_frame/module_commands.h"
#include "orvanta/module_frame/module_window.h"
#include "orvanta/reports/current_report_dialog.h"
#include "orvanta/reports/current_report_export.h"
#include "orvanta/reports/detailed_report_export.h"

namespace orvanta {

void register_report_commands() {
  register_module_command(ModuleCommand::ViewReport, [](ModuleWindow& window) { open_current_report_dialog(window); });
  register_module_command(ModuleCommand::Report, ModelKind::TorsionBox, export_detailed_report_pdf);
  for (ModelKind kind : {ModelKind::SolidRect, ModelKind::FullNaca, ModelKind::NacaBox}) {
    register_module_command(ModuleCommand::Report, kind,
                            [](ModuleWindow& window) { export_current_report_pdf(window, &window); });
  }
}

}  // namespace orvanta
