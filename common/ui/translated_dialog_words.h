#pragma once
// The words of the standard dialogs in the chosen language (common/language):
// Qt ships no Serbian for its dialogs, so a program sets these at start.
#include "common/ui/dialogs.h"

namespace ui {

DialogWords translated_dialog_words();

}  // namespace ui
