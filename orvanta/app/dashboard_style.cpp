#include "orvanta/app/dashboard_style.h"

#include "orvanta/shell/styled_widgets.h"

namespace orvanta {

QString qcolour(const Palette& palette, const std::string& key) { return styled::colour(palette, key); }

QLabel* make_label(const QString& text, const QString& colour, double size, bool bold, QWidget* parent) {
  return styled::label(text, colour, size, bold, parent);
}

void set_wrap_length(QLabel* label, int pixels) { styled::set_wrap_length(label, pixels); }

QFrame* make_panel(const QString& fill, const QString& border, QWidget* parent) {
  return styled::panel(fill, border, parent);
}

QPushButton* make_dashboard_button(const QString& text, QWidget* parent) {
  return styled::flat_button(text, {.size = 11, .pad_x = 12, .pad_y = 10}, parent);
}

}  // namespace orvanta
