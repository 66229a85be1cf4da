#include "orvanta/theory/theory_view.h"

#include <algorithm>

#include <QCoreApplication>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "orvanta/window_kit/styled_widgets.h"

namespace orvanta {

TheoryView::TheoryView(const QString& background, QWidget* parent) : QScrollArea(parent) {
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::NoFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The column is as wide as the view; text wrapped wider than it is cut at
  // its edge. The scrollable region follows the column's height.
  setWidgetResizable(true);
  styled::fill_background(viewport(), background);

  column_ = new QWidget;
  column_->setObjectName("theory_column");
  styled::fill_background(column_, background);
  column_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  column_layout_ = new QVBoxLayout(column_);
  column_layout_->setSizeConstraint(QLayout::SetNoConstraint);
  setWidget(column_);
}

void TheoryView::settle_layout() {
  // Cards added or resized since the last pass of the event loop.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

void TheoryView::scroll_to_top() {
  settle_layout();
  verticalScrollBar()->setValue(0);
}

void TheoryView::scroll_to(const QWidget* item, int gap) {
  settle_layout();
  const int top = item->mapTo(column_, QPoint(0, 0)).y();
  verticalScrollBar()->setValue(std::max(0, top - gap));
}

void TheoryView::on_mousewheel(int delta) {
  const int units = wheel_.add(delta);
  if (units == 0) return;
  QScrollBar* bar = verticalScrollBar();
  bar->setValue(bar->value() + units * wheel_scroll_step(viewport()->height()));
}

void TheoryView::wheelEvent(QWheelEvent* event) {
  on_mousewheel(event->angleDelta().y());
  event->accept();
}

}  // namespace orvanta
