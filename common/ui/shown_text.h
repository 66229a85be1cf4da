#pragma once
// A text of a window in the current language (common/language), as a QString.
#include <string_view>

#include <QString>

#include "common/language/language.h"

namespace ui {

inline QString shown(std::string_view msgid) { return QString::fromStdString(language::text(msgid)); }

}  // namespace ui
