/*
 * Keeps one table of command actions for the whole program, keyed by command and optional model,
 * together with the fixed button texts, shortcuts and tooltips. Registering again under the same
 * key replaces the earlier action. A lookup tries the model's own entry before the entry without a
 * model, and clear_module_commands empties the table.
 */
#include "orvanta/module_frame/module_commands.h"

#include <map>
#include <utility>

namespace orvanta {
namespace {

// No model: the action for every model without one of its own.
using Key = std::pair<ModuleCommand, std::optional<ModelKind>>;

std::map<Key, ModuleCommandAction>& registry() {
  // A function-local static, so the table exists on first use whatever order the start-up
  // registrations run in.
  static std::map<Key, ModuleCommandAction> actions;
  return actions;
}

}  // namespace

QString module_command_text(ModuleCommand command) {
  switch (command) {
    case ModuleCommand::Report: return QStringLiteral("📄 Izveštaj");
    case ModuleCommand::ViewReport: return QStringLiteral("📄 Report prikaza");
    case ModuleCommand::CaseEngine: return QStringLiteral("📚 TEST");
    case ModuleCommand::ParamStudy: return QStringLiteral("📊 Param Study");
    case ModuleCommand::SaveInputs: return QStringLiteral("💾 Sačuvaj ulaze");
    case ModuleCommand::OpenInputs: return QStringLiteral("📂 Otvori ulaze");
  }
  // Reached only for a value outside the enumerators.
  return {};
}

QKeySequence module_command_shortcut(ModuleCommand command) {
  switch (command) {
    case ModuleCommand::SaveInputs: return QKeySequence(Qt::CTRL | Qt::Key_S);
    case ModuleCommand::OpenInputs: return QKeySequence(Qt::CTRL | Qt::Key_O);
    default: return {};
  }
}

QString module_command_tooltip(ModuleCommand command) {
  // Empty for commands without a shortcut; only SaveInputs and OpenInputs get a tooltip, and both
  // have one.
  const QString shortcut = module_command_shortcut(command).toString(QKeySequence::NativeText);
  switch (command) {
    case ModuleCommand::SaveInputs: return QStringLiteral("Sačuvaj ulazne veličine u fajl (%1)").arg(shortcut);
    case ModuleCommand::OpenInputs: return QStringLiteral("Otvori ulazne veličine iz fajla (%1)").arg(shortcut);
    default: return {};
  }
}

void register_module_command(ModuleCommand command, ModelKind kind, ModuleCommandAction action) {
  registry()[{command, kind}] = std::move(action);
}

void register_module_command(ModuleCommand command, ModuleCommandAction action) {
  registry()[{command, std::nullopt}] = std::move(action);
}

std::optional<ModuleCommandAction> module_command_action(ModuleCommand command, ModelKind kind) {
  // An action registered for Report under TorsionBox wins in a TorsionBox window, while a NacaBox
  // window falls back to the action registered without a model. An empty std::function counts as
  // unregistered, so the fallback is still tried.
  for (const Key& key : {Key{command, kind}, Key{command, std::nullopt}}) {
    const auto it = registry().find(key);
    if (it != registry().end() && it->second) return it->second;
  }
  return std::nullopt;
}

void clear_module_commands() { registry().clear(); }

}  // namespace orvanta
