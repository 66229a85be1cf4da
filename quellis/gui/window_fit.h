#pragma once
// Where a Quellis window opens: at the size it asks for where the screen has
// room for it, else at what the screen's available area leaves once the
// window manager's frame is drawn, never below what its content needs;
// centred on the screen or over the window that opened it, and kept inside
// the available area.
#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace quellis {

struct FitRequest {
  QSize size;             // the client size the window asks for
  QSize minimum;          // the minimum client size it asks for
  QSize content_minimum;  // the least its layout needs
  QRect available;        // the screen's area left free of panels
  QMargins frame;         // title bar and borders around the client
  QRect centre_over;      // the available area, or the window that opened it
};

struct WindowFit {
  QRect frame;    // the window with its title bar and borders
  QSize size;     // its client area
  QSize minimum;  // the client's minimum size
};

WindowFit fit_window(const FitRequest& request);

// The frame a window will get: its own once the window manager has drawn it,
// else that of the window that opened it, else a generous title bar and border.
QMargins expected_frame(const QWidget* window, const QWidget* opener);

// Sizes and places a window that is about to be shown by fit_window(): it asks
// for its current size and minimum size, on the screen of its opener (or its
// own), centred over the opener when that is on screen.
void fit_to_screen(QWidget* window, const QWidget* opener);

}  // namespace quellis
