#pragma once
// Placement of top-level windows: centred on the screen or maximized, always
// within the part of the screen that windows may use (without panels and
// docks), so every window's title bar and commands can be reached.
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace orvanta {

// Top-left corner that centres `window` on `screen`, never negative.
QPoint centered_origin(QSize screen, QSize window);

// The size cut down to the area where it is larger.
QSize fit_within(QSize size, QSize area);

// The available geometry of the window's screen (of the primary screen before
// the window has one); an empty rectangle without any screen.
QRect available_area(const QWidget* window);

// Where the window itself (inside the window manager's frame) may lie: the
// available area less the frame around the window, so the title bar stays on
// the screen.
QRect client_area(const QWidget* window);

// Centres a window in the available area of its screen at the larger of its
// current and requested size, cut down to that area. Without a screen the
// window stays where it is.
void _center_window(QWidget* window);

// Asks the window system for the maximized state. The window first gets its
// normal size (its own size if it was given one, else what its content asks
// for but not less than most of the screen), cut to the available area and
// centred, so that restoring it gives a whole, centred window.
void _maximize_window(QWidget* window);

}  // namespace orvanta
