#pragma once
// The introduction shown in the main window's right panel.
#include <QString>

namespace quellis {

QString builtin_intro_text();

// The whole text of the file when it exists and reads as UTF-8, else the
// built-in text; with a language chosen, the built-in text in that language.
QString intro_text(const QString& file_path);

}  // namespace quellis
