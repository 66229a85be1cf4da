#include "quellis/gui/galerkin_case_file.h"

#include <QLineEdit>

#include "common/language/language.h"
#include "common/ui/shown_text.h"
#include "quellis/gui/galerkin_app.h"
#include "quellis/solver/galerkin_case.h"
#include "quellis/solver/parameter_fields.h"

namespace quellis {

casefile::CaseFile window_case(const GalerkinApp& window) {
  FieldTexts typed;
  for (const ParameterField& field : parameter_fields())
    typed[field.key] = window.entry(field.key)->text().toStdString();
  return galerkin_case(typed);
}

void apply_window_case(GalerkinApp& window, const casefile::CaseFile& file) {
  const FieldTexts texts = galerkin_case_fields(file);
  for (const auto& [key, text] : texts) {
    QLineEdit* entry = window.entry(key);
    entry->setText(QString::fromStdString(text));
    entry->setCursorPosition(0);
  }
  emit window.inputs_edited();
}

const ui::CaseFileWords& case_file_words() {
  static const ui::CaseFileWords words = [] {
    ui::CaseFileWords w;
    w.save_caption = ui::shown("Save Inputs");
    w.open_caption = ui::shown("Open Inputs");
    w.filter = ui::shown("Case file (*.json)");
    w.choose_file = ui::shown("Choose File…");
    w.error_title = ui::shown("Case file error");
    w.save_failed = ui::shown("The inputs were not saved: %1");
    w.saved = ui::shown("Saved to:\n%1");
    w.open_failed = ui::shown("The inputs could not be opened from '%1':\n%2");
    w.language = language::current() == language::Choice::Serbian ? files::Language::Serbian : files::Language::English;
    return w;
  }();
  return words;
}

ui::CaseTarget case_target(GalerkinApp& window) {
  return {std::string(galerkin_case_program), std::string(galerkin_case_model),
          [&window](const casefile::CaseFile& file, const QString&) { apply_window_case(window, file); }};
}

}  // namespace quellis
