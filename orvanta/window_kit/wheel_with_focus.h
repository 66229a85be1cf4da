#pragma once
// Drop-downs and sliders in a scrolling panel take the mouse wheel only when
// they have the keyboard focus; otherwise the wheel scrolls the panel, so a
// value (an aircraft class, a NACA code) never changes under a passing wheel.
class QWidget;

namespace orvanta {

// Also makes the widget take the focus by click and Tab, not by the wheel.
void wheel_only_with_focus(QWidget* widget);

}  // namespace orvanta
