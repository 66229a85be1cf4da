/*
 * Turns one stored case into a single InputTransfer and hands it to transfer_inputs, together with
 * a change reason built from the case name. Entry texts come from _test_engine_value for each
 * configured transfer key the window has an entry for. The NACA family and code are filled only
 * when the window has those selectors, and fall back to the selectors' current text. The aircraft
 * class comes from class_to_select. The window is only touched through transfer_inputs.
 */
#include "orvanta/test_engine/case_transfer.h"

#include <QComboBox>

#include "orvanta/model/aircraft_classes.h"
#include "orvanta/model/input_error.h"
#include "orvanta/module_frame/input_transfer.h"
#include "orvanta/module_frame/module_window.h"
#include "orvanta/presentation/pages/inputs_changed_page.h"
#include "orvanta/test_engine/stored_cases/case_key_value.h"

namespace orvanta {
namespace {

// The lambda captures the window by reference, so it must not outlive it; a key with no selector
// in the window gives nullopt.
SelectorText selector_text_of(const ModuleWindow& window) {
  return [&window](std::string_view key) -> std::optional<std::string> {
    if (const QComboBox* selector = window.selection(key)) return selector->currentText().toStdString();
    return std::nullopt;
  };
}

// Only an explicit aircraft_class or class value counts here, not the name fallback of
// _test_engine_class_name.
bool names_its_class(const StoredCase& test_case) {
  return test_case.value("aircraft_class").has_value() || test_case.value("class").has_value();
}

// A class the case names must be in the table; the case name stands for a
// class only when it is one (the general cases), else the selection stays.
std::string class_to_select(const ModuleWindow& window, const StoredCase& test_case) {
  const std::string name = _test_engine_class_name(test_case);
  // Returns the name when the case names a class explicitly, or when find_class_correction accepts
  // it, as for the general case "Jedrilica", whose name is a class.
  if (names_its_class(test_case) || find_class_correction(name)) return name;
  const QComboBox* selector = window.selection("aircraft_class");
  // A case named after no class keeps the current selection, unless nothing is selected (index -1)
  // and the table is not empty; then the first class is used.
  if (selector && selector->currentIndex() < 0 && !get_class_corrections().empty()) {
    return get_class_corrections().front().name;
  }
  return {};
}

}  // namespace

void _test_engine_apply_case(ModuleWindow& window, const StoredCase& test_case, const CaseEngineConfig& config) {
  InputTransfer transfer;
  for (const std::string& key : config.transfer_keys) {
    // S is skipped although every transfer_keys list contains it. Keys with no entry in the window
    // are skipped too.
    if (key != "S" && window.entry(key)) transfer.entries[key] = _test_engine_value(test_case, config, key).text();
  }
  // The current selector texts are the last fallback for the NACA keys in _test_engine_value.
  const SelectorText current = selector_text_of(window);
  if (window.selection("naca_family")) {
    transfer.naca_family = _test_engine_value(test_case, config, "naca_family", current).text();
  }
  if (window.selection("naca_code")) {
    transfer.naca_code = _test_engine_value(test_case, config, "naca_code", current).text();
  }
  transfer.aircraft_class = class_to_select(window, test_case);
  transfer_inputs(window, transfer, test_case_change_reason(test_case.name));
}

}  // namespace orvanta
