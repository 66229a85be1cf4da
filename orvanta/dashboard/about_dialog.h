#pragma once
// The about dialog of the dashboard: program name, version data and the EULA.
#include <QString>

#include "orvanta/window_kit/window_owner.h"

class QWidget;

namespace orvanta {

// The four metadata lines, one per line.
QString about_metadata_text();

// The EULA paragraphs, one empty line between them, none before the first.
QString about_eula_text();

// Opens a new, non-modal about dialog owned by `owner` and shows it.
QWidget* open_about_dialog(const Owner& owner);

}  // namespace orvanta
