#include "orvanta/window_kit/wrapping_label.h"

#include <algorithm>

namespace orvanta {

WrappingLabel::WrappingLabel(const QString& text, int wrap_px, Width width, QWidget* parent)
    : QLabel(text, parent), wrap_px_(wrap_px), width_(width) {
  setTextFormat(Qt::PlainText);
  setWordWrap(true);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setMaximumWidth(wrap_px);
}

QSize WrappingLabel::sizeHint() const {
  const int margins = contentsMargins().left() + contentsMargins().right();
  int width = wrap_px_;
  if (width_ == Width::Text) {
    const QRect needed = fontMetrics().boundingRect(QRect(0, 0, wrap_px_, 1 << 20), Qt::TextWordWrap, text());
    width = std::min(needed.width() + 2 + margins, wrap_px_);
  }
  return {width, heightForWidth(width)};
}

int WrappingLabel::heightForWidth(int width) const { return QLabel::heightForWidth(std::min(width, maximumWidth())); }

// Narrow enough for any window; one line high, the real height comes from
// heightForWidth at the width the label gets.
QSize WrappingLabel::minimumSizeHint() const {
  const QMargins m = contentsMargins();
  return {std::min(wrap_px_, 8 * fontMetrics().averageCharWidth()), fontMetrics().lineSpacing() + m.top() + m.bottom()};
}

}  // namespace orvanta
