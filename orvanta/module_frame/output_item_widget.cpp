/*
 * Turns one styled output item into the Qt widget that the output area stacks. Spacers and drawing
 * items become fixed-height strips, and a table row becomes a strip of fixed-width column labels.
 * Every other kind becomes a wrapping label inside a padded, optionally bordered box with outer
 * margins. Fonts, padding and colours all come from the OutputItemStyle, and an empty colour
 * string keeps the inherited palette colour.
 */
#include "orvanta/module_frame/output_item_widget.h"

#include <algorithm>

#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>

#include "orvanta/window_kit/wrapping_label.h"

namespace orvanta {
namespace {

QString qt_text(const std::string& text) { return QString::fromStdString(text); }

QColor qt_colour(const std::string& colour) { return QColor(QString::fromStdString(colour)); }

// The monospace hint lets a substitute font keep fixed-width characters when Consolas is not
// installed.
QFont item_font(const OutputItemStyle& style) {
  QFont font(qt_text(style.font_family));
  font.setPointSize(style.font_size);
  font.setBold(style.bold);
  if (style.font_family == "Consolas") font.setStyleHint(QFont::Monospace);
  return font;
}

// With an empty background, autofill stays off, so the widget shows its parent's colour through.
void colour_widget(QWidget* widget, const std::string& background, const std::string& foreground) {
  QPalette palette = widget->palette();
  if (!background.empty()) {
    palette.setColor(QPalette::Window, qt_colour(background));
    widget->setAutoFillBackground(true);
  }
  if (!foreground.empty()) palette.setColor(QPalette::WindowText, qt_colour(foreground));
  widget->setPalette(palette);
}

QLabel* wrapped_label(const std::string& text, const OutputItemStyle& style) {
  auto* label = new WrappingLabel(qt_text(text), style.wrap_px, WrappingLabel::Width::Text);
  label->setFont(item_font(style));
  colour_widget(label, {}, style.foreground);
  return label;
}

// Outer margins around a box that holds the content with its inner padding.
QWidget* boxed(QWidget* content, const OutputItemStyle& style) {
  auto* outer = new QWidget;
  auto* outer_layout = new QHBoxLayout(outer);
  outer_layout->setContentsMargins(style.outer.left, style.outer.top, style.outer.right, style.outer.bottom);
  outer_layout->setSpacing(0);

  auto* box = new QFrame;
  // The border is one pixel only when the style names a border colour. It is added to the padding
  // so the frame line never overlaps the content: with pad_x 6 the horizontal margins are 7.
  const int border = style.border.empty() ? 0 : 1;
  if (border) {
    box->setFrameShape(QFrame::Box);
    box->setFrameShadow(QFrame::Plain);
    box->setLineWidth(1);
  }
  // The border colour goes in as WindowText because a plain QFrame draws its line in that colour.
  colour_widget(box, style.background, style.border);
  auto* box_layout = new QHBoxLayout(box);
  box_layout->setContentsMargins(style.pad_x + border, style.pad_y + border, style.pad_x + border,
                                 style.pad_y + border);
  box_layout->setSpacing(0);
  box_layout->addWidget(content, 0, Qt::AlignLeft | Qt::AlignTop);
  // The stretch keeps the content at its own width, pinned left, instead of spreading across the
  // box.
  box_layout->addStretch(1);

  outer_layout->addWidget(box);
  return outer;
}

QWidget* spacer_widget(const OutputItemStyle& style) {
  auto* spacer = new QWidget;
  spacer->setFixedHeight(style.height);
  colour_widget(spacer, style.background, {});
  return spacer;
}

QLabel* table_cell(const std::string& text, int chars, const OutputItemStyle& style) {
  const QFontMetrics metrics(item_font(style));
  // Column width is the character count times the width of '0', plus both paddings. For example,
  // 12 characters at 7 px with pad_x 4 gives 92 px.
  auto* cell = new WrappingLabel(qt_text(text), chars * metrics.horizontalAdvance(QLatin1Char('0')) + 2 * style.pad_x,
                                 WrappingLabel::Width::Column);
  cell->setFont(item_font(style));
  cell->setContentsMargins(style.pad_x, style.pad_y, style.pad_x, style.pad_y);
  cell->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  colour_widget(cell, {}, style.foreground);
  return cell;
}

QWidget* table_row_widget(const OutputItem& item, const OutputItemStyle& style) {
  auto* outer = new QWidget;
  auto* outer_layout = new QHBoxLayout(outer);
  outer_layout->setContentsMargins(style.outer.left, style.outer.top, style.outer.right, style.outer.bottom);
  auto* strip = new QWidget;
  colour_widget(strip, style.background, {});
  auto* cells = new QHBoxLayout(strip);
  cells->setContentsMargins(0, 0, 0, 0);
  cells->setSpacing(0);
  // Each cell index must have an entry in table_cell_chars.
  for (std::size_t i = 0; i < item.cells.size(); ++i) {
    cells->addWidget(table_cell(item.cells[i], table_cell_chars[i], style));
  }
  cells->addStretch(1);
  outer_layout->addWidget(strip);
  return outer;
}

}  // namespace

QWidget* make_output_item_widget(const OutputItem& item, const OutputItemStyle& style) {
  switch (item.kind) {
    case OutputKind::Spacer: return spacer_widget(style);
    case OutputKind::TableRow: return table_row_widget(item, style);
    // A drawing item gets only a spacer of the style's height here.
    case OutputKind::Drawing: return spacer_widget(style);
    default: return boxed(wrapped_label(item.text, style), style);
  }
}

}  // namespace orvanta
