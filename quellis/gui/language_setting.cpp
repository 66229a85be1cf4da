#include "quellis/gui/language_setting.h"

#include <QSettings>

#include "common/language/language_option.h"
#include "common/ui/shown_text.h"

namespace quellis {
namespace {

const QString setting_key = QStringLiteral("language");

}  // namespace

language::Choice remembered_language() {
  const QString name = QSettings().value(setting_key).toString();
  return language::choice_named(name.toStdString()).value_or(language::Choice::Default);
}

void remember_language(language::Choice choice) {
  const std::string_view name = language::name_of(choice);
  QSettings().setValue(setting_key, QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

QString language_entry_text(language::Choice choice) {
  switch (choice) {
    case language::Choice::English: return QStringLiteral("English");
    case language::Choice::Serbian: return QStringLiteral("Srpski");
    case language::Choice::Default: break;
  }
  return ui::shown("Default");
}

}  // namespace quellis
