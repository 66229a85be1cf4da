#include "orvanta/module_frame/output_area.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "orvanta/drawing_engine/sketch_view.h"
#include "orvanta/module_frame/output_item_widget.h"
#include "orvanta/module_frame/wheel_scroll.h"
#include "orvanta/window_kit/qt_text.h"
#include "orvanta/window_kit/styled_widgets.h"

namespace orvanta {
namespace {

// A drawing at its own size, so its labels keep their fonts whatever the
// window's width: the wide layout where it fits, else the narrow one, which
// scrolls sideways where even that is wider than the area. The strip is as
// high as the drawing and, when it shows, the scroll bar.
class DrawingStrip final : public QScrollArea {
 public:
  DrawingStrip(drawing::Sketch wide, drawing::Sketch narrow) : wide_(std::move(wide)), narrow_(std::move(narrow)) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    view_ = new drawing::SketchView(wide_, drawing::SketchView::Fit::Fixed);
    setWidget(view_);
    setWidgetResizable(false);
    fit();
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QScrollArea::resizeEvent(event);
    fit();
  }

 private:
  void fit() {
    const bool wide_fits = width() >= wide_.width || narrow_.shapes.empty();
    const drawing::Sketch& shown = wide_fits ? wide_ : narrow_;
    if (view_->sketch().width != shown.width || view_->sketch().height != shown.height) view_->set_sketch(shown);
    const bool scrolls = width() < view_->width();
    setFixedHeight(view_->height() + (scrolls ? horizontalScrollBar()->sizeHint().height() : 0));
  }

  drawing::Sketch wide_;
  drawing::Sketch narrow_;
  drawing::SketchView* view_ = nullptr;
};

}  // namespace

OutputArea::OutputArea(OutputColours colours, QWidget* parent) : QScrollArea(parent), colours_(std::move(colours)) {
  setObjectName("output_area");
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::StrongFocus);  // read with the keyboard
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The frame is always exactly as wide as the visible surface; the
  // scrollable region follows its content.
  setWidgetResizable(true);
  styled::fill_background(viewport(), to_qstring(colours_.output));

  frame_ = new QWidget;
  frame_->setObjectName("output_frame");
  styled::fill_background(frame_, to_qstring(colours_.output));
  frame_layout_ = new QVBoxLayout(frame_);
  // Items wider than the surface (lines wrapped at a fixed width) must not
  // widen the frame: they are cut at its edge instead.
  frame_layout_->setSizeConstraint(QLayout::SetNoConstraint);
  frame_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  frame_layout_->setContentsMargins(0, 0, 0, 0);
  frame_layout_->setSpacing(0);
  frame_layout_->addStretch(1);
  setWidget(frame_);
}

void OutputArea::append(OutputItem item, QWidget* widget) {
  frame_layout_->insertWidget(frame_layout_->count() - 1, widget);
  // Shown at once, not on the next pass of the event loop, so the page is
  // never painted with collapsed boxes.
  if (frame_->isVisible()) widget->show();
  items_.push_back(std::move(item));
}

void OutputArea::add_line(std::string_view text, bool bold, std::string_view colour, int pady, int size) {
  OutputItem item = make_line_item(text, bold, colour, pady, size);
  QWidget* widget = make_output_item_widget(item, output_item_style(item, colours_));
  append(std::move(item), widget);
}

void OutputArea::add_table_row(const std::string& c1, const std::string& c2, const std::string& c3, bool bold) {
  OutputItem item = make_table_row_item({c1, c2, c3}, bold);
  QWidget* widget = make_output_item_widget(item, output_item_style(item, colours_));
  append(std::move(item), widget);
}

void OutputArea::add_page(const Page& page) {
  for (const PageItem& entry : page) {
    if (const auto* line = std::get_if<PageLine>(&entry)) {
      add_line(line->text, line->bold, line->colour, line->pady, line->size);
    } else {
      const auto& row = std::get<PageTableRow>(entry);
      add_table_row(row.cells[0], row.cells[1], row.cells[2], row.bold);
    }
  }
}

void OutputArea::add_drawing(drawing::Sketch wide, drawing::Sketch narrow) {
  auto* strip = new DrawingStrip(std::move(wide), std::move(narrow));
  // Beside a drawing narrower than the area: the page's own colour (a style
  // sheet, as the window's own style sheet sets the look of its scroll areas).
  strip->viewport()->setStyleSheet(QStringLiteral("background: %1;").arg(to_qstring(colours_.output)));
  append(make_drawing_item(), strip);
}

void OutputArea::clear_output() {
  while (frame_layout_->count() > 1) {
    QLayoutItem* entry = frame_layout_->takeAt(0);
    delete entry->widget();
    delete entry;
  }
  items_.clear();
}

void OutputArea::scroll_to_top() {
  frame_->adjustSize();
  verticalScrollBar()->setValue(0);
}

void OutputArea::wheelEvent(QWheelEvent* event) {
  const int units = wheel_.add(event->angleDelta().y());
  if (units != 0) {
    QScrollBar* bar = verticalScrollBar();
    bar->setValue(bar->value() + units * wheel_scroll_step(viewport()->height()));
  }
  event->accept();
}

void OutputArea::keyPressEvent(QKeyEvent* event) {
  QScrollBar* bar = verticalScrollBar();
  switch (event->key()) {
    case Qt::Key_Home: bar->setValue(bar->minimum()); break;
    case Qt::Key_End: bar->setValue(bar->maximum()); break;
    default: QScrollArea::keyPressEvent(event); return;
  }
  event->accept();
}

}  // namespace orvanta
