#pragma once
// The standard dialogs (save a file, replace it?, boxes) in Orvanta's Serbian.
#include "common/ui/dialogs.h"

namespace orvanta {

ui::DialogWords serbian_dialog_words();

}  // namespace orvanta
