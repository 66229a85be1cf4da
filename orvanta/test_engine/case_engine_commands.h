#pragma once
// "📚 TEST" of every module window opens the test engine on that window.
namespace orvanta {

void register_case_engine_commands();

}  // namespace orvanta
