// Every window of Orvanta on the screen the test program runs with (ctest runs
// it on a 1100x700 and a 1366x768 screen and on a 1920x1200 screen at scale
// 2): each opens inside the screen's available area, can be made that small,
// restores from maximized inside it, and shows every command button outside
// a scrolling panel whole.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include "common/ui/dialog_recorder.h"
#include "orvanta/dashboard/dashboard_gui.h"
#include "orvanta/dashboard/feature_commands.h"
#include "orvanta/module_frame/module_commands.h"
#include "orvanta/module_frame/module_window.h"

namespace orvanta {
namespace {

// The primary screen's available geometry, which leaves out areas the system reserves such as task
// bars; every fit check measures against it.
QRect available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// Three rounds of event processing let posted layout, show and resize events run before any
// geometry is read.
void settle() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// Returns the first visible top-level window whose title begins with title_start, or null if there
// is none.
QWidget* newest_window(const QString& title_start) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && window->windowTitle().startsWith(title_start)) return window;
  }
  return nullptr;
}

// Walks the parents from the widget up to, but not including, window; any QAbstractScrollArea on
// the way lets the user scroll to the widget, so such buttons are exempt from the whole-button
// rule.
bool inside_scrolling_panel(const QWidget* widget, const QWidget* window) {
  for (const QWidget* w = widget->parentWidget(); w && w != window; w = w->parentWidget()) {
    if (qobject_cast<const QAbstractScrollArea*>(w)) return true;
  }
  return false;
}

// What a user of this screen meets in `window`; empty when all is well.
std::vector<std::string> faults(const QWidget* window) {
  std::vector<std::string> found;
  const QRect area = available();
  const QRect at = window->frameGeometry();
  // frameGeometry includes the title bar and borders, so the whole decorated window has to lie
  // inside the available area.
  if (!area.contains(at)) {
    found.push_back("opens outside the screen at " + std::to_string(at.width()) + "x" + std::to_string(at.height()) +
                    "+" + std::to_string(at.x()) + "+" + std::to_string(at.y()));
  }
  if (window->minimumSize().width() > area.width() || window->minimumSize().height() > area.height()) {
    found.push_back("cannot be made as small as the screen");
  }
  const QRect frame = window->frameGeometry();
  // The frame's extra size on each side is the difference between the frame and the widget's own
  // geometry; it is added to normalGeometry so the restored window is judged at its on-screen
  // size.
  const QMargins decoration(window->x() - frame.x(), window->y() - frame.y(),
                            frame.right() - window->geometry().right(), frame.bottom() - window->geometry().bottom());
  if (!area.contains(window->normalGeometry().marginsAdded(decoration))) {
    found.push_back("restores outside the screen");
  }
  // Only buttons visible within the window and outside scrolling panels count; a button whose
  // rectangle, mapped into window coordinates, leaves window->rect() is reported by its text.
  for (const QPushButton* button : window->findChildren<QPushButton*>()) {
    if (!button->isVisibleTo(window) || inside_scrolling_panel(button, window)) continue;
    const QRect at(button->mapTo(window, QPoint(0, 0)), button->size());
    if (!window->rect().contains(at)) found.push_back("button cut: " + button->text().toStdString());
  }
  return found;
}

// A row gives the window a name for failure messages and says how to open it from the dashboard.
struct WindowRow {
  const char* name;
  std::function<QWidget*(DashboardGUI&)> open;
};

// Calls the given DashboardGUI member through the pointer and treats the result as a ModuleWindow;
// settle lets the module window lay itself out before it is used.
ModuleWindow* module(DashboardGUI& dashboard, QWidget* (DashboardGUI::*open)()) {
  auto* window = static_cast<ModuleWindow*>((dashboard.*open)());
  settle();
  return window;
}

// Presses "🧮 Izračunaj" and then the named command on the module, and then looks up the window
// that command opened by its title prefix; the result is null if none opened.
QWidget* after_command(ModuleWindow* window, const QString& command, const QString& title_start) {
  window->command_button("🧮 Izračunaj")->click();
  window->command_button(command)->click();
  settle();
  return newest_window(title_start);
}

// The rows from "gamma, torsion box" onward check windows that are reached through a module
// command rather than directly from the dashboard.
const WindowRow windows[] = {
    {"dashboard", [](DashboardGUI& d) { return d.root(); }},
    {"about", [](DashboardGUI& d) { return d.open_about(); }},
    {"material database", [](DashboardGUI& d) { return d.open_materials(); }},
    {"theory", [](DashboardGUI& d) { return d.open_program_info(); }},
    {"torsion box", [](DashboardGUI& d) -> QWidget* { return module(d, &DashboardGUI::open_torsionbox); }},
    {"solid", [](DashboardGUI& d) -> QWidget* { return module(d, &DashboardGUI::open_solid); }},
    {"full NACA", [](DashboardGUI& d) -> QWidget* { return module(d, &DashboardGUI::open_airfoil); }},
    {"NACA box", [](DashboardGUI& d) -> QWidget* { return module(d, &DashboardGUI::open_airfoil_box); }},
    {"gamma, torsion box",
     [](DashboardGUI& d) {
       return after_command(module(d, &DashboardGUI::open_torsionbox), "📈 Graf gamma", "Graf analize");
     }},
    {"gamma, full NACA",
     [](DashboardGUI& d) {
       return after_command(module(d, &DashboardGUI::open_airfoil), "📈 Graf gamma", "Graf analize");
     }},
    {"study, torsion box",
     [](DashboardGUI& d) {
       return after_command(module(d, &DashboardGUI::open_torsionbox), "📊 Param Study", "Parametric Study");
     }},
    {"study, solid",
     [](DashboardGUI& d) {
       return after_command(module(d, &DashboardGUI::open_solid), "📊 Param Study", "Parametric Study");
     }},
    {"report dialog",
     [](DashboardGUI& d) {
       return after_command(module(d, &DashboardGUI::open_solid), "📄 Report prikaza", "Report trenutnog prikaza");
     }},
    {"test engine",
     [](DashboardGUI& d) {
       return after_command(module(d, &DashboardGUI::open_airfoil_box), "📚 TEST", "TEST Primeri");
     }},
};

TEST(SmallScreens, EveryWindowFitsTheScreenWithItsCommandsWhole) {
  ui::ScopedDialogRecorder dialogs;
  register_feature_commands();
  for (const WindowRow& row : windows) {
    // Each row starts from a new main window, so the only windows present are the ones this row
    // opens.
    QPointer<QWidget> root = create_main_window();
    root->show();
    settle();
    QWidget* window = row.open(*root->findChild<DashboardGUI*>());
    ASSERT_NE(window, nullptr) << row.name;
    settle();
    // The message includes the screen size, because the same test runs on several screens and a
    // failure has to say which one.
    EXPECT_EQ(faults(window), std::vector<std::string>{})
        << row.name << " on " << available().width() << "x" << available().height();
    // Deleting the main window also deletes its module windows; flushing the deferred deletions
    // right away keeps this row's windows from matching a title lookup in the next row.
    delete root.data();  // the module windows close with it
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // The commands registered at the start are cleared so later tests start without them.
  clear_module_commands();
}

}  // namespace
}  // namespace orvanta
