#pragma once
// The commands a feature plugs into the module windows (reports, test engine,
// parametric study, case files). A feature registers its action at program start, before
// any module window opens; a button whose command has no action for the
// window's model stays disabled.
#include <functional>
#include <optional>

#include <QKeySequence>
#include <QString>

#include "orvanta/model/model_kind.h"

namespace orvanta {

class ModuleWindow;

enum class ModuleCommand { Report, ViewReport, CaseEngine, ParamStudy, SaveInputs, OpenInputs };

// The button text: "📄 Izveštaj", "📄 Report prikaza", "📚 TEST", "📊 Param Study",
// "💾 Sačuvaj ulaze", "📂 Otvori ulaze".
QString module_command_text(ModuleCommand command);

// The keyboard shortcut of a command (Ctrl+S, Ctrl+O), none for most.
QKeySequence module_command_shortcut(ModuleCommand command);

// The button's tooltip; it names the shortcut where there is one.
QString module_command_tooltip(ModuleCommand command);

using ModuleCommandAction = std::function<void(ModuleWindow&)>;

// The action for one model, or for every model without an action of its own.
void register_module_command(ModuleCommand command, ModelKind kind, ModuleCommandAction action);
void register_module_command(ModuleCommand command, ModuleCommandAction action);

// The action a window of `kind` runs for `command`; none when nothing is registered.
std::optional<ModuleCommandAction> module_command_action(ModuleCommand command, ModelKind kind);

// Forgets every registration (tests).
void clear_module_commands();

}  // namespace orvanta
