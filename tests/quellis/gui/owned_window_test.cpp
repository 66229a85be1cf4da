// The secondary windows stay above the main window, close on Esc, and press
// their focused button on Return.
#include <algorithm>

#include <gtest/gtest.h>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "common/ui/dialog_recorder.h"
#include "opened_windows.h"

namespace quellis {
namespace {

class OwnedWindows : public testing::Test {
 protected:
  ui::ScopedDialogRecorder dialogs;
  test_support::OpenedWindows opened;
};

QPushButton* button(QWidget* window, const QString& text) {
  for (QPushButton* candidate : window->findChildren<QPushButton*>()) {
    if (candidate->text() == text) return candidate;
  }
  ADD_FAILURE() << "no button " << text.toStdString();
  return nullptr;
}

// An X11 window manager keeps a window above its transient parent only for
// dialog-type windows; the title bar keeps the buttons of a main window.
TEST_F(OwnedWindows, EachIsADialogTypeWindowTransientForTheMainWindow) {
  ASSERT_TRUE(opened.all_opened());
  const Qt::WindowFlags title_bar =
      Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
  for (const auto& asked : opened.secondary()) {
    SCOPED_TRACE(asked.window->windowTitle().toStdString());
    EXPECT_EQ(asked.window->windowType(), Qt::Dialog);
    EXPECT_EQ(asked.window->windowFlags() & title_bar, title_bar);
    ASSERT_NE(asked.window->windowHandle(), nullptr);
    EXPECT_EQ(asked.window->windowHandle()->transientParent(), opened.main.windowHandle());
  }
}

// Esc reaches the window from the widget that has the focus there (the text,
// the plot) and closes it; the main window stays.
TEST_F(OwnedWindows, EscClosesEachOfThemButNotTheMainWindow) {
  ASSERT_TRUE(opened.all_opened());
  auto windows = opened.secondary();
  std::reverse(windows.begin(), windows.end());  // a window before the one that opened it
  for (const auto& asked : windows) {
    SCOPED_TRACE(asked.window->windowTitle().toStdString());
    QWidget* inside = asked.window->findChild<QPlainTextEdit*>(QString(), Qt::FindDirectChildrenOnly);
    if (!inside) inside = asked.window->findChild<QCustomPlot*>(QString(), Qt::FindDirectChildrenOnly);
    if (!inside) inside = asked.window;
    QPointer<QWidget> window = asked.window;
    ASSERT_TRUE(window->isVisible());
    QTest::keyClick(inside, Qt::Key_Escape);
    EXPECT_TRUE(!window || !window->isVisible());
  }
  QTest::keyClick(opened.main.entry("L"), Qt::Key_Escape);
  EXPECT_TRUE(opened.main.isVisible());
}

TEST_F(OwnedWindows, ReturnPressesTheFocusedButton) {
  ASSERT_TRUE(opened.all_opened());
  // The windows are open already: the keys press the buttons, which raise them instead of stacking copies.
  const int tables = opened.twist_plot->findChildren<DataPopup*>().size();
  ASSERT_GE(tables, 1);
  QTest::keyClick(opened.twist_plot->data_button(), Qt::Key_Return);
  EXPECT_EQ(opened.twist_plot->findChildren<DataPopup*>().size(), tables);

  const int helps = opened.main.findChildren<HelpWindow*>().size();
  ASSERT_GE(helps, 1);
  QTest::keyClick(button(&opened.main, QStringLiteral("Help")), Qt::Key_Enter);
  EXPECT_EQ(opened.main.findChildren<HelpWindow*>().size(), helps);

  for (QWidget* window : std::initializer_list<QWidget*>{opened.data_table, opened.divergence, opened.help}) {
    SCOPED_TRACE(window->windowTitle().toStdString());
    QPointer<QWidget> alive = window;
    QTest::keyClick(button(window, QStringLiteral("Close")), Qt::Key_Return);
    EXPECT_TRUE(!alive || !alive->isVisible());
  }
}

}  // namespace
}  // namespace quellis
