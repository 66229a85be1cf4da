/*
 * Small factories for the dark look: palette keys become colour strings, fonts are built from
 * size, weight and family, and labels, panels, flat buttons and header bands come back with their
 * style sheets already set. header_band builds a navy panel holding two wrapping labels. Widgets
 * with a parent are owned by it.
 */
#include "orvanta/window_kit/styled_widgets.h"

#include <algorithm>

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvanta::styled {

QString colour(const Palette& palette, const std::string& key) {
  return QString::fromStdString(palette_colour(palette, key));
}

QFont font(double size, bool bold, const QString& family) {
  QFont f(family);
  f.setPointSizeF(size);
  f.setBold(bold);
  return f;
}

QLabel* label(const QString& text, const QString& colour, double size, bool bold, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  // Plain text keeps characters that look like markup from being read as rich text.
  l->setTextFormat(Qt::PlainText);
  l->setFont(font(size, bold));
  // A transparent background lets the panel beneath show through; colour can be any colour the
  // style sheet accepts, such as "white" from header_band.
  l->setStyleSheet(QString("QLabel { color: %1; background: transparent; }").arg(colour));
  return l;
}

QLabel* object_label(const QString& text, const QFont& font, const char* object_name, const QMargins& padding) {
  auto* l = new QLabel(text);
  l->setObjectName(object_name);
  l->setFont(font);
  l->setContentsMargins(padding);
  l->setTextFormat(Qt::PlainText);
  return l;
}

void set_wrap_length(QLabel* label, int pixels) {
  label->setWordWrap(true);
  // The horizontal contents margins are added so that the text itself, not the whole label, wraps
  // at pixels: with pixels 300 and margins of 8 and 8, the label is at most 316 wide.
  label->setMaximumWidth(pixels + label->contentsMargins().left() + label->contentsMargins().right());
}

QFrame* panel(const QString& fill, const QString& border, QWidget* parent) {
  auto* frame = new QFrame(parent);
  frame->setObjectName("panel");
  const QString border_rule = border.isEmpty() ? QString("none") : QString("1px solid %1").arg(border);
  // The #panel selector keeps the rule off child widgets; QLabel is itself a QFrame and would
  // otherwise take the fill and the border too.
  frame->setStyleSheet(QString("QFrame#panel { background-color: %1; border: %2; }").arg(fill, border_rule));
  return frame;
}

void fill_background(QWidget* widget, const QString& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, QColor(colour));
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

QPushButton* flat_button(const QString& text, const ButtonLook& look, QWidget* parent) {
  // The colours of the flat light theme's buttons.
  static const QString style =
      "QPushButton { font-family: 'Segoe UI'; font-size: %1pt; font-weight: bold; padding: %2px %3px;"
      " background-color: #dcdad5; color: #000000; border: 1px solid #9e9a91; border-radius: 0px; }"
      "QPushButton:hover { background-color: #eeebe7; }"
      "QPushButton:pressed { background-color: #bab5ab; }"
      "QPushButton:disabled { color: #999999; background-color: #dcdad5; }"
      "QPushButton:focus { border: 2px solid #f59e0b; }";
  auto* button = new QPushButton(text, parent);
  // The arg() calls fill %1 with the point size, %2 with the vertical padding and %3 with the
  // horizontal padding, in that order.
  button->setStyleSheet(style.arg(look.size).arg(look.pad_y).arg(look.pad_x));
  button->setCursor(Qt::PointingHandCursor);
  return button;
}

QFrame* header_band(const Palette& palette, const HeaderBand& band, QWidget* parent) {
  QFrame* frame = panel(colour(palette, "navy"), {}, parent);
  auto* layout = new QVBoxLayout(frame);
  // The left inset is used on the right as well, so the wrapped texts keep the same distance from
  // both edges.
  layout->setContentsMargins(band.left, band.title_top, band.left, band.subtitle_bottom);
  layout->setSpacing(4);
  // On a narrow screen the texts take a second line rather than widen the window.
  for (QLabel* text : {label(band.title, "white", 20, true, frame),
                       label(band.subtitle, colour(palette, "subtext"), band.subtitle_size, false, frame)}) {
    text->setWordWrap(true);
    layout->addWidget(text);
  }
  return frame;
}

}  // namespace orvanta::styled
