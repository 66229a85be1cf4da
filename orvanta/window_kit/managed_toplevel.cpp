#include "orvanta/window_kit/managed_toplevel.h"

#include <QColor>
#include <QEvent>
#include <QPalette>
#include <QPointer>
#include <QShortcut>
#include <QWidget>
#include <QWindow>

#include "common/ui/delete_on_close.h"
#include "common/ui/remembered_geometry.h"
#include "orvanta/window_kit/window_placement.h"

namespace orvanta {

namespace {

// On its first show a window takes the focus and, when transient, becomes
// transient for its owner's window (so a window manager keeps it above the
// owner, X11 and Wayland alike). The Show event comes after the native window exists and before
// it is mapped, so the hint is there when the window manager first sees it.
class FocusOnFirstShow final : public QObject {
 public:
  FocusOnFirstShow(QWidget* window, QWidget* owner, bool transient)
      : QObject(window), owner_(owner), transient_(transient) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      auto* window = static_cast<QWidget*>(watched);
      if (transient_) make_transient(window);
      window->raise();
      window->activateWindow();
      window->removeEventFilter(this);
      deleteLater();
    }
    return false;
  }

 private:
  void make_transient(QWidget* window) const {
    if (!owner_ || !window->windowHandle()) return;
    QWidget* owner_window = owner_->window();
    owner_window->winId();  // the owner's native window, also while it is hidden
    window->windowHandle()->setTransientParent(owner_window->windowHandle());
  }

  QPointer<QWidget> owner_;
  bool transient_;
};

void close_on_escape(QWidget* window) {
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
  escape->setContext(Qt::WindowShortcut);
  QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
}

Qt::WindowFlags window_flags(bool transient) {
  // X11 window managers see the transient hint only on dialog-type windows,
  // so a transient window is one, with the usual title-bar buttons.
  const Qt::WindowFlags buttons =
      Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
  return (transient ? Qt::Dialog : Qt::Window) | buttons;
}

void apply_background(QWidget* window, const Palette& palette, const std::string& bg_key) {
  const QColor colour(QString::fromStdString(palette_colour(palette, bg_key)));
  if (!colour.isValid()) return;
  QPalette qpalette = window->palette();
  qpalette.setColor(QPalette::Window, colour);
  window->setPalette(qpalette);
  window->setAutoFillBackground(true);
}

}  // namespace

std::optional<QSize> parse_geometry(const std::string& geometry) {
  const auto x = geometry.find('x');
  if (x == std::string::npos) return std::nullopt;
  bool ok_w = false;
  bool ok_h = false;
  const int w = QString::fromStdString(geometry.substr(0, x)).toInt(&ok_w);
  const int h = QString::fromStdString(geometry.substr(x + 1)).toInt(&ok_h);
  if (!ok_w || !ok_h || w <= 0 || h <= 0) return std::nullopt;
  return QSize(w, h);
}

QWidget* managed_toplevel(const Owner& owner, const QString& title, const ToplevelOptions& options) {
  QWidget* parent = _wm_parent(owner);
  const Palette palette = _wm_colors(owner);

  // A child top-level window dies with its parent.
  auto* window = new QWidget(parent, window_flags(options.transient));
  ui::delete_on_close(window);
  window->setWindowTitle(title);
  const QSize area = client_area(window).size();
  if (auto size = parse_geometry(options.geometry)) window->resize(fit_within(*size, area));
  if (options.minsize) window->setMinimumSize(fit_within(*options.minsize, area));
  apply_background(window, palette, options.bg_key);

  if (options.maximize) {
    _maximize_window(window);
  } else if (options.center) {
    _center_window(window);
  }
  if (!options.remembered_as.isEmpty()) ui::remember_geometry(window, options.remembered_as);
  if (!options.kind.isEmpty()) window->setObjectName(options.kind);
  if (options.modal) window->setWindowModality(Qt::ApplicationModal);
  window->installEventFilter(new FocusOnFirstShow(window, parent, options.transient));
  close_on_escape(window);
  return window;
}

QWidget* open_window_of_kind(const Owner& owner, const QString& kind) {
  for (QWidget* window : _wm_parent(owner)->findChildren<QWidget*>(kind, Qt::FindDirectChildrenOnly)) {
    if (window->isWindow() && window->isVisible()) return window;
  }
  return nullptr;
}

}  // namespace orvanta
