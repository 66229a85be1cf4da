#include "orvanta/shell/window_placement.h"

#include <algorithm>

#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QWidget>

namespace orvanta {

QPoint centered_origin(QSize screen, QSize window) {
  // Integer division of a non-negative span rounds down.
  const int x = std::max(0, screen.width() - window.width()) / 2;
  const int y = std::max(0, screen.height() - window.height()) / 2;
  return {x, y};
}

void _center_window(QWidget* window) {
  if (!window) return;
  QCoreApplication::sendPostedEvents(window, QEvent::LayoutRequest);
  if (QLayout* layout = window->layout()) layout->activate();
  QScreen* screen = window->screen();
  if (!screen) return;
  const QSize requested = window->sizeHint();
  const QSize size(std::max(window->width(), requested.width()), std::max(window->height(), requested.height()));
  const QRect area = screen->geometry();
  window->resize(size);
  window->move(area.topLeft() + centered_origin(area.size(), size));
}

void _maximize_window(QWidget* window) {
  if (!window) return;
  window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
}

}  // namespace orvanta
