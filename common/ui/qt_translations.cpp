#include "common/ui/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>

#include "common/language/language_option.h"

namespace ui {

bool install_qt_translations(QCoreApplication& app, language::Choice choice) {
  const QString name = QString::fromUtf8(language::name_of(choice).data(), language::name_of(choice).size());
  if (name.isEmpty()) return false;
  auto* translator = new QTranslator(&app);
  if (!translator->load(QStringLiteral("qtbase_") + name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

}  // namespace ui
