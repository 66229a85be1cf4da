#pragma once
// The language chosen in the main window, remembered between sessions. It
// takes effect at the next start: the windows build their texts once.
#include <QString>

#include "common/language/language.h"

namespace quellis {

// Nothing remembered, or something unreadable: Default.
language::Choice remembered_language();
void remember_language(language::Choice choice);

// What the language entry offers, in its order: Default, English, Srpski.
QString language_entry_text(language::Choice choice);

}  // namespace quellis
