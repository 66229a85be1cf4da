// Keyboard and wheel rules every Orvanta window shares: Esc closes an
// auxiliary window, Return presses the focused button, a drop-down in a
// scrolling panel takes the wheel only with the focus.
#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWindow>

#include "orvanta/window_kit/managed_toplevel.h"
#include "orvanta/window_kit/return_presses_buttons.h"
#include "orvanta/window_kit/wheel_with_focus.h"

namespace orvanta {
namespace {

void settle() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(Keyboard, EscClosesAnAuxiliaryWindow) {
  QWidget owner;
  owner.show();
  for (const bool transient : {true, false}) {
    QPointer<QWidget> window = managed_toplevel(&owner, "Pomoćni", {.geometry = "300x200", .transient = transient});
    (new QVBoxLayout(window))->addWidget(new QPushButton("Dugme"));
    window->show();
    settle();
    QTest::keyClick(window->focusWidget() ? window->focusWidget() : window.data(), Qt::Key_Escape);
    settle();
    EXPECT_TRUE(window.isNull()) << transient;
  }
}

// The material database and the theory window are windows of their own: not
// dialog-type, not transient, so they never hide the dashboard.
TEST(Keyboard, APlainWindowIsNotTransientForItsOwner) {
  QWidget owner;
  owner.show();
  QWidget* window = managed_toplevel(&owner, "Baza", {.geometry = "300x200", .transient = false});
  window->show();
  settle();
  // Qt tells an X11 window manager of the owner only for dialog-type windows.
  EXPECT_EQ(window->windowType(), Qt::Window);
  EXPECT_EQ(window->parentWidget(), &owner);  // still closes with it
  delete window;
}

TEST(Keyboard, ReturnPressesTheFocusedButton) {
  press_focused_buttons_with_return(*QCoreApplication::instance());
  QWidget window;
  auto* button = new QPushButton("Izračunaj", &window);
  int pressed = 0;
  QObject::connect(button, &QPushButton::clicked, [&] { ++pressed; });
  window.show();
  QApplication::setActiveWindow(&window);
  button->setFocus();
  QTest::keyClick(button, Qt::Key_Return);
  QTest::keyClick(button, Qt::Key_Enter);
  EXPECT_EQ(pressed, 2);
}

TEST(Wheel, ADropDownInAScrollingPanelTakesTheWheelOnlyWithTheFocus) {
  QScrollArea area;
  auto* panel = new QWidget;
  auto* layout = new QVBoxLayout(panel);
  auto* field = new QPushButton("Polje");  // holds the focus at first
  layout->addWidget(field);
  auto* classes = new QComboBox;
  classes->addItems({"GA avion", "Jedrilica", "Poslovni mlaznjak"});
  wheel_only_with_focus(classes);
  layout->addWidget(classes);
  layout->addSpacing(2000);
  area.setWidget(panel);
  area.resize(300, 200);
  area.show();
  QApplication::setActiveWindow(&area);
  field->setFocus();
  settle();
  // Returns whether the drop-down kept the event; an ignored wheel event of the
  // window system goes on to the scroll area (a sent one stops here).
  const auto wheel_down = [classes] {
    const QPointF at(10, 10);
    QWheelEvent event(at, classes->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(classes, &event);
    return event.isAccepted();
  };
  EXPECT_FALSE(wheel_down());
  EXPECT_EQ(classes->currentIndex(), 0);
  classes->setFocus();
  EXPECT_TRUE(wheel_down());
  EXPECT_EQ(classes->currentIndex(), 1);
}

}  // namespace
}  // namespace orvanta
