/*
 * Applies an InputTransfer to a module window in two phases. First it refuses selections that the
 * window or the tables do not offer, and it validates the inputs the window would hold afterwards:
 * the current field texts with the transfer laid over them. A refused transfer therefore leaves
 * every field as it was. Only after that does write change the entries, recompute S and make the
 * selections, and transfer_inputs then reports the change through inputs_changed.
 */
#include "orvanta/module_frame/input_transfer.h"

#include <algorithm>
#include <exception>

#include <QComboBox>
#include <QLineEdit>

#include "orvanta/model/aircraft_classes.h"
#include "orvanta/model/input_error.h"
#include "orvanta/model/input_fields.h"
#include "orvanta/model/naca_code_map.h"
#include "orvanta/model/section_model.h"
#include "orvanta/module_frame/module_window.h"
#include "orvanta/window_kit/qt_text.h"

namespace orvanta {
namespace {

// findText gives -1 when no item has exactly this text.
bool offers(const QComboBox& selector, const std::string& text) { return selector.findText(to_qstring(text)) >= 0; }

void require_offered_selections(const ModuleWindow& window, const InputTransfer& transfer) {
  const QComboBox* family = window.selection("naca_family");
  if (family && !transfer.naca_family.empty() && !offers(*family, transfer.naca_family)) {
    throw InputError("NACA porodica '" + transfer.naca_family + "' nije ponuđena u ovom modulu.");
  }
  // The code is checked against the family it will end up under: the transferred family, or the
  // one the window shows now when the transfer leaves the family alone.
  if (window.selection("naca_code") && !transfer.naca_code.empty()) {
    const std::string chosen_family =
        transfer.naca_family.empty() ? window.field_text("naca_family") : transfer.naca_family;
    const std::vector<std::string> codes = naca_codes_of(chosen_family);
    if (std::find(codes.begin(), codes.end(), transfer.naca_code) == codes.end()) {
      throw InputError("NACA oznaka '" + transfer.naca_code + "' nije ponuđena za porodicu '" + chosen_family + "'.");
    }
  }
  // The class is looked up in the class table, the same table the class drop-down is filled from.
  if (!transfer.aircraft_class.empty() && !find_class_correction(transfer.aircraft_class)) {
    throw InputError("Klasa letelice '" + transfer.aircraft_class + "' nije u tabeli klasa.");
  }
}

// The texts the window would hold after the transfer, S left to follow the planform.
FieldTexts texts_after(const ModuleWindow& window, const InputTransfer& transfer) {
  FieldTexts texts;
  for (const InputField& field : input_fields(window.model_kind())) {
    if (field.key != "S") texts[std::string(field.key)] = window.field_text(field.key);
  }
  for (const auto& [key, text] : transfer.entries) {
    // Keys without an entry field are dropped here just as write skips them, so validation sees
    // the texts that write will produce.
    if (key != "S" && window.entry(key)) texts[key] = text;
  }
  for (const auto& [key, text] : {std::pair<const char*, const std::string&>{"naca_family", transfer.naca_family},
                                  {"naca_code", transfer.naca_code},
                                  {"aircraft_class", transfer.aircraft_class}}) {
    // An empty selection keeps the window's current choice, which is also what write does.
    if (!text.empty() && window.selection(key)) texts[key] = text;
  }
  return texts;
}

void select(QComboBox* selector, const std::string& text) {
  // For a text missing from the list, findText gives -1 and the selection is cleared;
  // require_offered_selections checks these texts before any write.
  if (selector && !text.empty()) selector->setCurrentIndex(selector->findText(to_qstring(text)));
}

void refresh_codes(ModuleWindow& window, const std::string& family) {
  try {
    window.update_naca_codes();
  } catch (const std::exception& error) {
    // The entries are already written by this point, so the message says that only the code and
    // class selections were left undone.
    throw InputError("Lista NACA oznaka za porodicu '" + family + "' nije osvežena: " + error.what() +
                     "\nVrednosti polja su već upisane; oznaka i klasa nisu izabrane.");
  }
}

void write(ModuleWindow& window, const InputTransfer& transfer) {
  for (const auto& [key, text] : transfer.entries) {
    QLineEdit* entry = key == "S" ? nullptr : window.entry(key);
    if (!entry) continue;
    entry->clear();
    entry->setText(to_qstring(text));
  }
  // Recomputes S from the b, ls and ln just written; a transferred S text is never written.
  window.refresh_surface_field();
  if (window.selection("naca_family") && !transfer.naca_family.empty()) {
    select(window.selection("naca_family"), transfer.naca_family);
    refresh_codes(window, transfer.naca_family);
  }
  // After the refresh, so the transfer's code wins over the family's first code.
  select(window.selection("naca_code"), transfer.naca_code);
  select(window.selection("aircraft_class"), transfer.aircraft_class);
}

}  // namespace

void transfer_inputs(ModuleWindow& window, const InputTransfer& transfer, std::string_view reason) {
  // Both checks throw before write runs, so a failure changes no field.
  require_offered_selections(window, transfer);
  const ModelKind kind = window.model_kind();
  validate_section(kind, read_typed_inputs(kind, texts_after(window, transfer)));
  write(window, transfer);
  // The reason appears on the inputs-changed page when results were shown, and listeners are
  // refreshed.
  window.inputs_changed(reason);
}

}  // namespace orvanta
