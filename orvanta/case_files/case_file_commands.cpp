#include "orvanta/case_files/case_file_commands.h"

#include "orvanta/case_files/module_case_file.h"
#include "orvanta/module_frame/module_commands.h"

namespace orvanta {

void register_case_file_commands() {
  register_module_command(ModuleCommand::SaveInputs, [](ModuleWindow& window) { save_module_inputs(window); });
  register_module_command(ModuleCommand::OpenInputs, [](ModuleWindow& window) { open_module_inputs(window); });
}

}  // namespace orvanta
