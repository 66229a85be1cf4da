/*
 * Installs one application-wide event filter that turns Return or Enter on a focused, enabled
 * button into a click and consumes the key; every other event, and every key on other widgets,
 * passes through unchanged.
 */
#include "orvanta/window_kit/return_presses_buttons.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>

namespace orvanta {
namespace {

class ReturnPressesButtons final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    auto* button = qobject_cast<QAbstractButton*>(watched);
    // Auto-repeat is refused so that holding the key down clicks only once, and a disabled or
    // unfocused button never receives the click.
    if (!button || !button->hasFocus() || !button->isEnabled() || key->isAutoRepeat()) return false;
    button->click();
    return true;
  }
};

}  // namespace

void press_focused_buttons_with_return(QCoreApplication& application) {
  application.installEventFilter(new ReturnPressesButtons(&application));
}

}  // namespace orvanta
