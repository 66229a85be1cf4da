#pragma once
// Scroll bars that can be seen on the dark areas: a light handle on a dark
// groove, blue under the pointer, no arrow buttons.
#include <QString>

#include "orvanta/presentation/palette.h"

namespace orvanta {

// Style-sheet rules for QScrollBar, to append to a dark widget's style sheet.
QString dark_scroll_bar_style(const Palette& palette);

}  // namespace orvanta
