#pragma once
// Top-level windows that open where the user left them: the normal geometry
// and the maximized state are kept in the program's settings under a window
// name and restored on the next open. A geometry is kept only from a shown,
// normal window, and restored only where it still fits the available area of
// a screen and is at least the window's minimum size and the size its content
// needs; else the window keeps its default placement.
#include <QMargins>
#include <QRect>
#include <QString>

class QWidget;

namespace ui {

struct KeptGeometry {
  QRect client;  // the normal (not maximized) geometry, without the frame
  QRect frame;   // the same with the window manager's frame
  bool maximized = false;
};

// Whether the framed window lies wholly inside the available area.
bool fits_in(const QRect& frame, const QRect& available);

// Keeps a geometry under the name, as a window of that name does when it hides or goes.
void keep_geometry(const QString& name, const KeptGeometry& kept);

// Restores the window's kept geometry, if any fits and is large enough, over
// the placement it has, and keeps its geometry from now on (written when it
// hides or goes). Call after the window is built and placed by default and
// before the first show. True when restored.
bool remember_geometry(QWidget* window, const QString& name);

}  // namespace ui
