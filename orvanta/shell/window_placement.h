#pragma once
// Placement of top-level windows: centred on the screen or maximized.
#include <QPoint>
#include <QSize>

class QWidget;

namespace orvanta {

// Top-left corner that centres `window` on `screen`, never negative.
QPoint centered_origin(QSize screen, QSize window);

// Centres a window on its screen at the larger of its current and requested
// size. Without a screen the window stays where it is.
void _center_window(QWidget* window);

// Asks the window system for the maximized state.
void _maximize_window(QWidget* window);

}  // namespace orvanta
