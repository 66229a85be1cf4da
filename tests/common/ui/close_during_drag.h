#pragma once
// A window closed while one of its text boxes runs a nested event loop from
// its own mouse handling, as a text drag does (QDrag::exec). The drag loop is
// stood in for by a QEventLoop started from the box's mouse move; inside it
// the window closes and Qt handles the deferred deletions, as the real drag
// loop would. When the loop returns, the move goes on into the text box: had
// the window been deleted, that is a use of freed memory (the sanitizer build
// reports it; `alive_after_loop` tells in any build).
#include <functional>

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QEventLoop>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

namespace test_support {

// Runs `body` inside an event loop that stands for QApplication::exec(), so a
// loop started by `body` is a nested one, as in the program.
inline void in_main_loop(const std::function<void()>& body) {
  QEventLoop main_loop;
  QTimer::singleShot(0, &main_loop, [&] {
    body();
    main_loop.quit();
  });
  main_loop.exec();
}

struct DragCloseOutcome {
  bool alive_after_loop = false;  // the window outlived the nested loop
  QPointer<QWidget> window;       // gone once the main loop had its turn
};

// Presses on the box's text and moves with the button held; the move starts
// the nested loop in which `close` runs (it closes the box's window or one of
// its owners).
inline DragCloseOutcome close_during_text_drag(QAbstractScrollArea* box, const std::function<void()>& close) {
  DragCloseOutcome outcome;
  outcome.window = box->window();
  QWidget* viewport = box->viewport();

  class NestedLoopOnMove final : public QObject {
   public:
    NestedLoopOnMove(std::function<void()> close, DragCloseOutcome& outcome)
        : close_(std::move(close)), outcome_(outcome) {}
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() != QEvent::MouseMove || ran_) return false;
      ran_ = true;
      QEventLoop drag_loop;
      QTimer::singleShot(0, &drag_loop, [&] {
        close_();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        drag_loop.quit();
      });
      drag_loop.exec();
      outcome_.alive_after_loop = !outcome_.window.isNull();
      return false;
    }

   private:
    std::function<void()> close_;
    DragCloseOutcome& outcome_;
    bool ran_ = false;
  };

  in_main_loop([&] {
    auto* filter = new NestedLoopOnMove(close, outcome);
    viewport->installEventFilter(filter);
    const QPoint press(20, 10);
    const QPoint move(40, viewport->height() + 30);
    QMouseEvent down(QEvent::MouseButtonPress, press, viewport->mapToGlobal(press), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &down);
    QMouseEvent drag(QEvent::MouseMove, move, viewport->mapToGlobal(move), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &drag);
    if (outcome.window) {
      QMouseEvent up(QEvent::MouseButtonRelease, move, viewport->mapToGlobal(move), Qt::LeftButton, Qt::NoButton,
                     Qt::NoModifier);
      QCoreApplication::sendEvent(viewport, &up);
      viewport->removeEventFilter(filter);
    }
    delete filter;
  });
  return outcome;
}

}  // namespace test_support
