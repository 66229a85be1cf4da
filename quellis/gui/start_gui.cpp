#include "quellis/gui/start_gui.h"

#include <QApplication>
#include <QFont>

#include "common/language/language.h"
#include "common/ui/application_identity.h"
#include "common/ui/delete_on_close.h"
#include "common/ui/font_substitution.h"
#include "common/ui/qt_translations.h"
#include "common/ui/translated_dialog_words.h"
#include "quellis/gui/galerkin_app.h"
#include "quellis/gui/language_setting.h"

namespace quellis {

void prepare_application(QApplication& app) {
  ui::install_font_substitutions();
  app.setFont(QFont(QStringLiteral("Segoe UI"), 9));
}

int start_gui(int argc, char** argv, bool language_chosen) {
  QApplication app(argc, argv);
  ui::set_application_identity(QStringLiteral("org.wingdivergence.Quellis"));
  if (!language_chosen) language::set(remembered_language());
  ui::install_qt_translations(app, language::current());
  // Qt has no Serbian for its dialogs: the program's own words stand in.
  if (language::current() != language::Choice::Default) ui::set_dialog_words(ui::translated_dialog_words());
  prepare_application(app);
  auto* window = new GalerkinApp;
  ui::delete_on_close(window);
  // Closing the main window closes every window it opened and ends the program.
  QObject::connect(window, &QObject::destroyed, &app, &QCoreApplication::quit);
  window->show();
  return app.exec();
}

}  // namespace quellis
