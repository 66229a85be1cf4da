#include "orvanta/test_engine/case_engine_commands.h"

#include "orvanta/module_frame/module_commands.h"
#include "orvanta/test_engine/case_engine_window.h"

namespace orvanta {

void register_case_engine_commands() {
  register_module_command(ModuleCommand::CaseEngine, [](ModuleWindow& window) { open_test_engine_window(window); });
}

}  // namespace orvanta
