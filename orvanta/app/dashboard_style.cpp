#include "orvanta/app/dashboard_style.h"

#include <algorithm>

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace orvanta {

namespace {

// Colours of the flat light theme's buttons.
constexpr const char* kButtonStyle =
    "QPushButton { font-family: 'Segoe UI'; font-size: 11pt; font-weight: bold; padding: 10px 12px;"
    " background-color: #dcdad5; color: #000000; border: 1px solid #9e9a91; border-radius: 0px; }"
    "QPushButton:hover { background-color: #eeebe7; }"
    "QPushButton:pressed { background-color: #bab5ab; }"
    "QPushButton:disabled { color: #999999; background-color: #dcdad5; }";

}  // namespace

QString qcolour(const Palette& palette, const std::string& key) {
  return QString::fromStdString(palette_colour(palette, key));
}

QLabel* make_label(const QString& text, const QString& colour, double size, bool bold, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  QFont font("Segoe UI");
  font.setPointSizeF(size);
  font.setBold(bold);
  label->setFont(font);
  label->setStyleSheet(QString("QLabel { color: %1; background: transparent; }").arg(colour));
  return label;
}

void set_wrap_length(QLabel* label, int pixels) {
  const QFontMetrics metrics(label->font());
  int natural = 0;
  for (const QString& line : label->text().split('\n')) natural = std::max(natural, metrics.horizontalAdvance(line));
  if (natural <= pixels) return;
  label->setWordWrap(true);
  label->setFixedWidth(pixels);
}

QFrame* make_panel(const QString& fill, const QString& border, QWidget* parent) {
  auto* frame = new QFrame(parent);
  frame->setObjectName("panel");
  const QString border_rule = border.isEmpty() ? QString("none") : QString("1px solid %1").arg(border);
  frame->setStyleSheet(QString("QFrame#panel { background-color: %1; border: %2; }").arg(fill, border_rule));
  return frame;
}

QPushButton* make_dashboard_button(const QString& text, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setStyleSheet(kButtonStyle);
  button->setCursor(Qt::PointingHandCursor);
  return button;
}

}  // namespace orvanta
