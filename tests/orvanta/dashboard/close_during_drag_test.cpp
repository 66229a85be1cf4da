// Every read-only text box of Orvanta, and the windows that own it, closed in
// the middle of a text drag: the program goes on and the window goes after.
#include <functional>

#include <gtest/gtest.h>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "orvanta/dashboard/dashboard_gui.h"
#include "orvanta/dashboard/feature_commands.h"
#include "orvanta/module_frame/module_commands.h"
#include "orvanta/module_frame/module_window.h"
#include "tests/common/ui/close_during_drag.h"

namespace orvanta {
namespace {

struct TextWindowRow {
  const char* name;
  // Opens the window from the dashboard and returns its text box.
  std::function<QPlainTextEdit*(DashboardGUI&)> open;
  bool close_dashboard;  // else the text box's own window is closed
};

QPlainTextEdit* text_box_of(QWidget* window, const char* name = nullptr) {
  return name ? window->findChild<QPlainTextEdit*>(name) : window->findChild<QPlainTextEdit*>();
}

QPlainTextEdit* case_engine_comment(DashboardGUI& dashboard) {
  auto* module = static_cast<ModuleWindow*>(dashboard.open_torsionbox());
  module->command_button("📚 TEST")->click();
  return text_box_of(module->findChild<QWidget*>("CaseEngineWindow"), "comment");
}

const TextWindowRow text_windows[] = {
    {"material database", [](DashboardGUI& d) { return text_box_of(d.open_materials(), "property_text"); }, false},
    {"material database, dashboard closed",
     [](DashboardGUI& d) { return text_box_of(d.open_materials(), "property_text"); }, true},
    {"about dialog", [](DashboardGUI& d) { return text_box_of(d.open_about()); }, false},
    {"test engine comment", case_engine_comment, false},
    {"test engine comment, dashboard closed", case_engine_comment, true},
};

TEST(CloseDuringTextDrag, EveryTextWindowOutlivesTheDragAndIsDeletedAfterIt) {
  register_feature_commands();
  for (const TextWindowRow& row : text_windows) {
    QPointer<QWidget> root = create_main_window();
    root->show();
    auto* dashboard = root->findChild<DashboardGUI*>();
    QPlainTextEdit* box = row.open(*dashboard);
    ASSERT_NE(box, nullptr) << row.name;
    QApplication::processEvents();
    box->selectAll();
    QWidget* closed = row.close_dashboard ? root.data() : box->window();
    const auto outcome = test_support::close_during_text_drag(box, [closed] { closed->close(); });
    EXPECT_TRUE(outcome.alive_after_loop) << row.name;
    QTRY_VERIFY_WITH_TIMEOUT(outcome.window.isNull(), 2000);
    delete root.data();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  clear_module_commands();
}

}  // namespace
}  // namespace orvanta
