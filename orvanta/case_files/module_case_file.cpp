#include "orvanta/case_files/module_case_file.h"

#include <QFileInfo>
#include <QPushButton>

#include "common/ui/case_file_dialogs.h"
#include "orvanta/model/input_fields.h"
#include "orvanta/model/section_case.h"
#include "orvanta/module_frame/input_transfer.h"
#include "orvanta/module_frame/module_window.h"
#include "orvanta/presentation/pages/inputs_changed_page.h"
#include "orvanta/window_kit/qt_text.h"

namespace orvanta {
namespace {

ui::CaseFileWords serbian_case_words() {
  ui::CaseFileWords words;
  words.save_caption = QStringLiteral("Sačuvaj ulaze");
  words.open_caption = QStringLiteral("Otvori ulaze");
  words.filter = QStringLiteral("Ulazi proračuna (*.json)");
  words.choose_file = QStringLiteral("📂 Izaberi fajl…");
  words.error_title = QStringLiteral("Greška");
  words.save_failed = QStringLiteral("Ulazi nisu sačuvani: %1");
  words.open_failed = QStringLiteral("Ulazi nisu učitani iz fajla '%1':\n%2");
  words.saved = QStringLiteral("Ulazi su uspešno sačuvani:\n%1");
  words.language = files::Language::Serbian;
  return words;
}

// The text of a selection, taken out of the entries.
std::string take(FieldTexts& texts, const char* key) {
  auto node = texts.extract(key);
  return node ? std::move(node.mapped()) : std::string();
}

ui::CaseTarget target_of(ModuleWindow& window) {
  return {std::string(section_case_program), std::string(model_cli_name(window.model_kind())),
          [&window](const casefile::CaseFile& file, const QString& path) {
            apply_module_case(window, file, QFileInfo(path).fileName().toStdString());
          }};
}

}  // namespace

casefile::CaseFile module_case(const ModuleWindow& window) {
  FieldTexts typed;
  for (const InputField& field : input_fields(window.model_kind())) {
    if (field.key != "S") typed[std::string(field.key)] = window.field_text(field.key);
  }
  return section_case(window.model_kind(), typed);
}

void apply_module_case(ModuleWindow& window, const casefile::CaseFile& file, const std::string& source) {
  FieldTexts texts = section_case_fields(window.model_kind(), file);
  InputTransfer transfer;
  transfer.naca_family = take(texts, "naca_family");
  transfer.naca_code = take(texts, "naca_code");
  transfer.aircraft_class = take(texts, "aircraft_class");
  transfer.entries = std::move(texts);
  transfer_inputs(window, transfer, case_file_change_reason(source));
}

void save_module_inputs(ModuleWindow& window) {
  ui::save_case_file(&window, module_case(window), serbian_case_words());
}

void open_module_inputs(ModuleWindow& window) {
  QWidget* anchor = window.command_button(module_command_text(ModuleCommand::OpenInputs));
  ui::open_case_command(anchor ? anchor : &window, target_of(window), serbian_case_words());
}

}  // namespace orvanta
