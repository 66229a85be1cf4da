#include "orvanta/drawing_engine/sketch_view.h"

#include <cmath>
#include <utility>

#include <QPainter>

#include "orvanta/drawing_engine/sketch_painter.h"

namespace orvanta::drawing {

SketchView::SketchView(Sketch sketch, Fit fit, QWidget* parent)
    : QWidget(parent), sketch_(std::move(sketch)), fit_(fit) {
  setFocusPolicy(Qt::NoFocus);
  if (fit_ == Fit::StretchWidth) setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  apply_size();
}

void SketchView::set_sketch(Sketch sketch) {
  sketch_ = std::move(sketch);
  apply_size();
  update();
}

QSize SketchView::sizeHint() const {
  return {static_cast<int>(std::ceil(sketch_.width)), static_cast<int>(std::ceil(sketch_.height))};
}

void SketchView::apply_size() {
  const QSize size = sizeHint();
  switch (fit_) {
    case Fit::Fixed: setFixedSize(size); break;
    case Fit::StretchWidth: setFixedHeight(size.height()); break;
  }
}

void SketchView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (QColor background = to_qcolor(sketch_.background); background.isValid()) {
    painter.fillRect(rect(), background);
  }
  paint_sketch(painter, sketch_);
}

}  // namespace orvanta::drawing
