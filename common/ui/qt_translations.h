#pragma once
// Qt's own texts (file dialogs, standard buttons) in the chosen language,
// from the translations Debian ships under Qt's translations path. Where none
// exists for the language (Serbian), Qt's dialogs keep their texts.
#include "common/language/language.h"

class QCoreApplication;

namespace ui {

// True when a translation of Qt was found and installed in the application.
bool install_qt_translations(QCoreApplication& app, language::Choice choice);

}  // namespace ui
