/*
 * Builds a QScrollBar style sheet from three palette colours: %1 fills the groove, %2 the handle
 * and %3 the handle under the pointer or pressed, while zero-sized add-line and sub-line rules
 * remove the arrow buttons.
 */
#include "orvanta/window_kit/scroll_bar_style.h"

namespace orvanta {

QString dark_scroll_bar_style(const Palette& palette) {
  // Each key is looked up in the palette and its std::string colour is converted into the QString
  // that arg() takes.
  const auto c = [&](const char* key) { return QString::fromStdString(palette_colour(palette, key)); };
  return QString(R"(
QScrollBar:vertical { background: %1; width: 14px; margin: 0; border: none; }
QScrollBar:horizontal { background: %1; height: 14px; margin: 0; border: none; }
QScrollBar::handle:vertical { background: %2; min-height: 28px; border-radius: 4px; margin: 2px 3px; }
QScrollBar::handle:horizontal { background: %2; min-width: 28px; border-radius: 4px; margin: 3px 2px; }
QScrollBar::handle:hover, QScrollBar::handle:pressed { background: %3; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; border: none; background: none; }
QScrollBar::add-page, QScrollBar::sub-page { background: none; }
)")
      .arg(c("light"), c("muted"), c("blue"));
}

}  // namespace orvanta
