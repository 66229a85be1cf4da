#include "orvanta/studies/study_commands.h"

#include <exception>
#include <functional>

#include "common/ui/dialogs.h"
#include "orvanta/module_frame/module_commands.h"
#include "orvanta/module_frame/module_window.h"
#include "orvanta/studies/relative_thickness_study_window.h"
#include "orvanta/studies/wall_thickness_study_window.h"

namespace orvanta {
namespace {

// A study that cannot read the module's fields does not open: the module's
// error box says why.
ModuleCommandAction reporting_errors(std::function<void(ModuleWindow&)> open) {
  return [open = std::move(open)](ModuleWindow& module) {
    try {
      open(module);
    } catch (const std::exception& error) {
      ui::show_error(&module, "Greška", QString::fromUtf8(error.what()));
    }
  };
}

}  // namespace

void register_studies_commands() {
  register_module_command(ModuleCommand::ParamStudy, ModelKind::TorsionBox, reporting_errors([](ModuleWindow& m) {
                            open_wall_thickness_study(m, torsion_box_wall_study());
                          }));
  register_module_command(ModuleCommand::ParamStudy, ModelKind::NacaBox, reporting_errors([](ModuleWindow& m) {
                            open_wall_thickness_study(m, naca_box_wall_study());
                          }));
  register_module_command(ModuleCommand::ParamStudy, ModelKind::SolidRect,
                          reporting_errors([](ModuleWindow& m) { open_relative_thickness_study(m); }));
}

}  // namespace orvanta
