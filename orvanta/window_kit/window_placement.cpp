#include "orvanta/window_kit/window_placement.h"

#include <algorithm>

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMargins>
#include <QScreen>
#include <QWidget>

namespace orvanta {
namespace {

// A window restored from maximized without a size of its own takes this share
// of the available area, or what its content needs where that is more.
constexpr double restored_share = 0.85;

void settle_layout(QWidget* window) {
  QCoreApplication::sendPostedEvents(window, QEvent::LayoutRequest);
  if (QLayout* layout = window->layout()) layout->activate();
}

QSize normal_size(QWidget* window, QSize area) {
  if (window->testAttribute(Qt::WA_Resized)) return window->size();
  const QSize share(static_cast<int>(area.width() * restored_share), static_cast<int>(area.height() * restored_share));
  return window->sizeHint().expandedTo(share);
}

// The window manager's frame (title bar, borders) around a window: the
// window's own once it is shown, else that of a shown window of the program
// (the same window manager draws both), else room for a title bar.
QMargins frame_of(const QWidget* window) {
  const auto margins = [](const QWidget* w) {
    const QRect frame = w->frameGeometry();
    const QRect inner = w->geometry();
    return QMargins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                    frame.bottom() - inner.bottom());
  };
  if (window->isVisible()) return margins(window);
  for (const QWidget* shown : {window->parentWidget() ? window->parentWidget()->window() : nullptr,
                               static_cast<QWidget*>(QApplication::activeWindow())}) {
    if (shown && shown->isVisible()) return margins(shown);
  }
  return {0, 32, 0, 0};
}

// Centres the window's frame in the available area, the window cut down so
// that its frame fits. A top-level window's position is its frame's.
void place_centred(QWidget* window, QSize wanted) {
  const QMargins frame = frame_of(window);
  const QRect area = available_area(window);
  const QSize size = fit_within(wanted, area.marginsRemoved(frame).size());
  window->resize(size);
  window->move(area.topLeft() + centered_origin(area.size(), size.grownBy(frame)));
}

}  // namespace

QPoint centered_origin(QSize screen, QSize window) {
  // Integer division of a non-negative span rounds down.
  const int x = std::max(0, screen.width() - window.width()) / 2;
  const int y = std::max(0, screen.height() - window.height()) / 2;
  return {x, y};
}

QSize fit_within(QSize size, QSize area) { return size.boundedTo(area); }

QRect client_area(const QWidget* window) {
  const QRect area = available_area(window);
  return area.isEmpty() ? area : area.marginsRemoved(frame_of(window));
}

QRect available_area(const QWidget* window) {
  QScreen* screen = window ? window->screen() : nullptr;
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

void _center_window(QWidget* window) {
  if (!window) return;
  settle_layout(window);
  if (available_area(window).isEmpty()) return;
  place_centred(window, window->size().expandedTo(window->sizeHint()));
}

void _maximize_window(QWidget* window) {
  if (!window) return;
  settle_layout(window);
  const QRect area = client_area(window);
  if (!area.isEmpty()) place_centred(window, normal_size(window, area.size()));
  window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
}

}  // namespace orvanta
