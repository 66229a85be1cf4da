#include "orvanta/testengine/test_engine_commands.h"

#include "orvanta/frame/module_commands.h"
#include "orvanta/testengine/test_engine_window.h"

namespace orvanta {

void register_test_engine_commands() {
  register_module_command(ModuleCommand::TestEngine, [](ModuleWindow& window) { open_test_engine_window(window); });
}

}  // namespace orvanta
