#include "common/ui/remembered_geometry.h"

#include <optional>

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace ui {
namespace {

QString key_of(const QString& name, const char* entry) {
  return QStringLiteral("windows/%1/%2").arg(name, QLatin1String(entry));
}

std::optional<KeptGeometry> read_kept(const QString& name) {
  const QSettings settings;
  const QRect client = settings.value(key_of(name, "geometry")).toRect();
  if (!client.isValid()) return std::nullopt;
  const QRect frame = settings.value(key_of(name, "frame"), client).toRect();
  // A frame is the window and its decoration: one that does not hold the window was never one.
  return KeptGeometry{client, frame.contains(client) ? frame : client,
                      settings.value(key_of(name, "maximized")).toBool()};
}

bool fits_a_screen(const QRect& frame) {
  const QScreen* screen = QGuiApplication::screenAt(frame.center());
  return screen && fits_in(frame, screen->availableGeometry());
}

// The window manager's frame around a shown window (none offscreen).
QMargins frame_margins(const QWidget& window) {
  const QRect inner = window.geometry();
  const QRect outer = window.frameGeometry();
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

// The least a window can be: its minimum size and what its content needs.
QSize least_size(const QWidget& window) { return window.minimumSize().expandedTo(window.minimumSizeHint()); }

bool large_enough(const QSize& size, const QWidget& window) {
  const QSize least = least_size(window);
  return size.width() >= least.width() && size.height() >= least.height();
}

void apply(QWidget* window, const KeptGeometry& kept) {
  window->setWindowState(window->windowState() & ~Qt::WindowMaximized);
  window->setGeometry(kept.client);
  if (kept.maximized) window->setWindowState(window->windowState() | Qt::WindowMaximized);
}

// Notes the window's geometry while it is shown and normal (not minimized,
// maximized or full screen) and at least its least size, and whether it is
// maximized; writes the last one noted when the window hides and when it goes
// (a window deleted with its owner is never hidden first, and then it can no
// longer be asked). A maximized window keeps the normal geometry it had.
class GeometryKeeper final : public QObject {
 public:
  GeometryKeeper(QWidget* window, QString name)
      : QObject(window), window_(window), name_(std::move(name)), shown_(window->isVisible()) {
    window->installEventFilter(this);
    note();
  }
  ~GeometryKeeper() override { write(); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Show:
        shown_ = true;
        note();
        break;
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::WindowStateChange: note(); break;
      case QEvent::Hide:
        note();
        write();
        break;
      default: break;
    }
    return false;
  }

 private:
  void note() {
    if (!shown_ || !window_->isVisible() || window_->isMinimized() || window_->isFullScreen()) return;
    if (window_->isMaximized()) {
      if (kept_) kept_->maximized = true;
      return;
    }
    const QRect client = window_->geometry();
    if (!large_enough(client.size(), *window_)) return;
    const QMargins frame = frame_margins(*window_);
    kept_ = KeptGeometry{client, client.marginsAdded(frame), false};
  }

  void write() const {
    if (kept_) keep_geometry(name_, *kept_);
  }

  QWidget* window_;
  QString name_;
  bool shown_;
  std::optional<KeptGeometry> kept_;
};

}  // namespace

void keep_geometry(const QString& name, const KeptGeometry& kept) {
  QSettings settings;
  settings.setValue(key_of(name, "geometry"), kept.client);
  settings.setValue(key_of(name, "frame"), kept.frame);
  settings.setValue(key_of(name, "maximized"), kept.maximized);
}

bool fits_in(const QRect& frame, const QRect& available) {
  return frame.isValid() && available.isValid() && available.contains(frame);
}

bool remember_geometry(QWidget* window, const QString& name) {
  const std::optional<KeptGeometry> kept = read_kept(name);
  const bool restored = kept && fits_a_screen(kept->frame) && large_enough(kept->client.size(), *window);
  if (restored) apply(window, *kept);
  new GeometryKeeper(window, name);
  return restored;
}

}  // namespace ui
