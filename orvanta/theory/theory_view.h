#pragma once
// The scrollable text view of the theory window: one column of section cards
// as wide as the view, scrolled by the wheel anywhere over it.
#include <QScrollArea>
#include <QString>

#include "orvanta/module_frame/wheel_scroll.h"

class QVBoxLayout;

namespace orvanta {

class TheoryView : public QScrollArea {
 public:
  explicit TheoryView(const QString& background, QWidget* parent = nullptr);

  QWidget* column() const { return column_; }
  QVBoxLayout* column_layout() const { return column_layout_; }

  void scroll_to_top();
  // Puts `item` (a widget of the column) `gap` px below the top of the view,
  // as far as the content reaches.
  void scroll_to(const QWidget* item, int gap);
  // A wheel delta: a notch of 120 away from the user scrolls one unit up;
  // smaller deltas add up to whole units.
  void on_mousewheel(int delta);

 protected:
  void wheelEvent(QWheelEvent* event) override;

 private:
  void settle_layout();

  QWidget* column_ = nullptr;
  QVBoxLayout* column_layout_ = nullptr;
  WheelAccumulator wheel_;
};

}  // namespace orvanta
