#pragma once
// A plain-text label that wraps at a wrap width of its own, or at the width it
// is given where that is narrower, so no line loses its end. It asks for the
// height its lines need at the width it gets, also inside a scroll area.
#include <QLabel>

namespace orvanta {

class WrappingLabel final : public QLabel {
 public:
  // Text: as wide as the text up to the wrap width. Column: as wide as the
  // wrap width (table cells of one column shrink alike and stay aligned).
  // The wrap width includes the label's contents margins.
  enum class Width { Text, Column };

  WrappingLabel(const QString& text, int wrap_px, Width width, QWidget* parent = nullptr);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  // Layouts ask at the width of their cell; the label is never wider than
  // its wrap width, so its lines are counted at that width at most.
  int heightForWidth(int width) const override;

 private:
  int wrap_px_;
  Width width_;
};

}  // namespace orvanta
