#pragma once
// The central test engine: one modal window over a module window that lists
// the module's stored cases, shows the chosen case read-only and transfers
// it into the module on "Prenesi".
class QWidget;

namespace orvanta {

class ModuleWindow;

// Opens the engine for `owner` (window modality, shown, never a nested event
// loop). With no case for the module: a "TEST Engine" warning and no window.
QWidget* open_test_engine_window(ModuleWindow& owner);

}  // namespace orvanta
