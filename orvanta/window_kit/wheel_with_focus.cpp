#include "orvanta/window_kit/wheel_with_focus.h"

#include <QEvent>
#include <QWidget>

namespace orvanta {
namespace {

// An ignored wheel event goes on to the parent widgets, up to the scroll area.
class WheelWithFocus final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Wheel || static_cast<QWidget*>(watched)->hasFocus()) return false;
    event->ignore();
    return true;
  }
};

}  // namespace

void wheel_only_with_focus(QWidget* widget) {
  widget->setFocusPolicy(Qt::StrongFocus);
  widget->installEventFilter(new WheelWithFocus(widget));
}

}  // namespace orvanta
