#include "common/ui/delete_on_close.h"

#include <QEvent>
#include <QPixmapCache>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>

namespace ui {
namespace {

// QCoreApplication::exec() runs at level 1; a drag, a menu or a dialog's
// exec() adds one level each.
bool nested_loop_running() { return QThread::currentThread()->loopLevel() > 1; }

constexpr int retry_ms = 50;

// Deletes the window once no nested loop runs. The window's deferred delete
// event is already used up, so the deletion is a plain delete from a timer
// of the main loop, where no handler of the window can be on the stack.
void delete_when_main_loop_only(QPointer<QWidget> window) {
  QTimer::singleShot(retry_ms, [window] {
    if (!window) return;
    if (nested_loop_running()) {
      delete_when_main_loop_only(window);
      return;
    }
    delete window.data();
  });
}

class DeletionAfterNestedLoops final : public QObject {
 public:
  explicit DeletionAfterNestedLoops(QWidget* window) : QObject(window) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::DeferredDelete || !nested_loop_running()) return false;
    delete_when_main_loop_only(static_cast<QWidget*>(watched));
    return true;
  }
};

}  // namespace

void delete_on_close(QWidget* window) {
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->installEventFilter(new DeletionAfterNestedLoops(window));
  // Qt's pixmap cache keys style and icon pixmaps by the palette and icon they
  // came from; those of a deleted window are never found again and would pile
  // up window by window. Dropping the cache costs the open windows one redraw
  // of a few small pixmaps.
  QObject::connect(window, &QObject::destroyed, [] { QPixmapCache::clear(); });
}

}  // namespace ui
