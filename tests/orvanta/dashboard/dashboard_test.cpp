// The dashboard: its title, texts, card drawings and buttons, and the windows
// it opens. Texts and sizes are the dashboard's own.
#include "orvanta/dashboard/dashboard_gui.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include "orvanta/dashboard/about_dialog.h"
#include "orvanta/drawing_engine/sketch_view.h"

namespace orvanta {
namespace {

// Windows owned by `root` (dialogs), not counting the root.
QList<QWidget*> owned_windows(QWidget* root) {
  QList<QWidget*> windows;
  // Only direct children are looked at, so a dialog opened from one of these dialogs is not
  // counted.
  for (QWidget* child : root->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->isWindow()) windows << child;
  }
  return windows;
}

// Every open window of the program but `root`: module windows are top-level
// windows of their own, dialogs and plots are owned by the window that opened them.
QList<QWidget*> open_windows(QWidget* root) {
  QList<QWidget*> windows;
  // The top-level list also holds hidden windows and dialogs owned by other windows, so only
  // visible ones are kept and the dashboard itself is skipped.
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top != root && top->isVisible()) windows << top;
  }
  return windows;
}

// Handles pending close events first, then forces DeferredDelete events through; without the
// second step, objects scheduled with deleteLater outlive the check and QPointers to them stay
// non-null.
void flush_deletions() {
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class DashboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The root is held in a QPointer, so TearDown's delete of a root that EXIT has already
    // destroyed deletes a null pointer and does nothing.
    root = create_main_window();
    root->show();
    // The dashboard is a child of the root and is destroyed with it, so it is held as a plain
    // pointer.
    dashboard = root->findChild<DashboardGUI*>();
    ASSERT_NE(dashboard, nullptr);
  }
  void TearDown() override { delete root.data(); }

  QPointer<QWidget> root;
  DashboardGUI* dashboard = nullptr;
};

TEST_F(DashboardTest, MainWindowIsTitledAndMaximized) {
  EXPECT_EQ(root->windowTitle(), "Aeroelastični proračun brzine divergencije - Dashboard");
  EXPECT_TRUE(root->windowState() & Qt::WindowMaximized);
  // Ten colours are expected in the dashboard's colour list.
  EXPECT_EQ(dashboard->colors()->size(), 10u);
}

TEST_F(DashboardTest, OnASmallScreenEveryCardCanBeScrolledIntoView) {
  // Leaves the maximized state first; a window that is still maximized would not take the 1366 by
  // 768 resize.
  root->showNormal();
  root->resize(1366, 768);
  QApplication::processEvents();
  auto* scroll = root->findChild<QScrollArea*>("dashboard_scroll");
  ASSERT_NE(scroll, nullptr);
  // A positive maximum shows the cards are taller than the viewport at this size, so the loop
  // below really tests scrolling.
  EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
  for (QPushButton* button : scroll->widget()->findChildren<QPushButton*>()) {
    scroll->ensureWidgetVisible(button);
    QApplication::processEvents();
    // Maps the button's top-left corner into viewport coordinates, so the whole button, not just
    // part of it, must be in view after scrolling.
    const QRect in_view(button->mapTo(scroll->viewport(), QPoint(0, 0)), button->size());
    EXPECT_TRUE(scroll->viewport()->rect().contains(in_view)) << button->text().toStdString();
  }
}

TEST_F(DashboardTest, HeaderIntroductionAndFooterTexts) {
  QStringList texts;
  // Every label in the window is gathered, so each expected text is checked only for presence, in
  // any order and at any depth.
  for (QLabel* label : root->findChildren<QLabel*>()) texts << label->text();
  for (const char* expected :
       {"Aeroelastični proračun brzine divergencije", "Dashboard za izbor modela preseka krila i baze materijala",
        "Izaberi tip konstrukcionog preseka", "Tankozidna Torziona kutija", "Puni pravougaoni presek",
        "Aeroprofil NACA 4/5", "Torziona kutija u NACA aeroprofilu", "Baza materijala",
        "Napomena: dashboard otvara svaki model u posebnom prozoru, dok glavni meni ostaje aktivan."}) {
    EXPECT_TRUE(texts.contains(QString::fromUtf8(expected))) << expected;
  }
}

TEST_F(DashboardTest, FiveCardSketchesInCardOrder) {
  const auto views = root->findChildren<drawing::SketchView*>();
  // The order findChildren returns is taken as the order of the cards on the dashboard.
  ASSERT_EQ(views.size(), 5);
  const char* captions[] = {"Torziona kutija", "puni pravougaonik", "NACA aeroprofil", "NACA Torziona kutija",
                            "baza materijala"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(views[i]->size(), QSize(210, 82));
    // std::get throws if a card's last shape is not text, which fails the test.
    const auto& caption = std::get<drawing::TextShape>(views[i]->sketch().shapes.back());
    EXPECT_EQ(caption.text, captions[i]);
  }
}

TEST_F(DashboardTest, EveryDashboardButtonIsEnabled) {
  for (const char* text : {"INFO", "ABOUT", "EXIT", "Pokreni model Torzione kutije", "Pokreni puni presek",
                           "Pokreni aeroprofil", "Pokreni NACA Torzionu kutiju", "Otvori bazu materijala"}) {
    QPushButton* button = dashboard->button(text);
    ASSERT_NE(button, nullptr) << text;
    EXPECT_TRUE(button->isEnabled()) << text;
  }
}

TEST_F(DashboardTest, MaterialsAndInfoOpenWindowsOwnedByTheDashboard) {
  dashboard->button("Otvori bazu materijala")->click();
  // INFO is pressed twice to show that each press opens a new window instead of raising the
  // existing one.
  dashboard->button("INFO")->click();
  dashboard->button("INFO")->click();
  QStringList titles;
  QList<QPointer<QWidget>> windows;
  for (QWidget* window : owned_windows(root)) {
    titles << window->windowTitle();
    // The windows are kept as QPointers so their deletion after EXIT can be seen.
    windows << window;
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowModality(), Qt::NonModal);
  }
  // Three titles in child order: one materials window and two INFO windows.
  EXPECT_EQ(titles, QStringList({"Baza materijala", "INFO - teorija i jednačine proračuna brzine divergencije",
                                 "INFO - teorija i jednačine proračuna brzine divergencije"}));
  dashboard->button("EXIT")->click();
  flush_deletions();
  for (const auto& window : windows) EXPECT_TRUE(window.isNull());
}

TEST_F(DashboardTest, TwoPressesOpenTwoIndependentModuleWindows) {
  // Windows already open are noted first, so only the ones opened by these two presses are
  // counted.
  const QList<QWidget*> before = open_windows(root);
  dashboard->button("Pokreni model Torzione kutije")->click();
  dashboard->button("Pokreni model Torzione kutije")->click();
  QList<QWidget*> windows = open_windows(root);
  for (QWidget* old : before) windows.removeAll(old);
  ASSERT_EQ(windows.size(), 2);
  QWidget* first = windows[0];
  QWidget* second = windows[1];
  EXPECT_NE(first, second);
  EXPECT_TRUE(first->isVisible());
  EXPECT_TRUE(second->isVisible());
  EXPECT_EQ(first->windowModality(), Qt::NonModal);
  // Closing one leaves the other open.
  QPointer<QWidget> survivor = second;
  first->close();
  flush_deletions();
  EXPECT_FALSE(survivor.isNull());
  EXPECT_TRUE(survivor->isVisible());
}

TEST_F(DashboardTest, EveryModuleCardOpensAWindow) {
  for (const char* text :
       {"Pokreni model Torzione kutije", "Pokreni puni presek", "Pokreni aeroprofil", "Pokreni NACA Torzionu kutiju"}) {
    // The count is taken again for each card, so each press must add exactly one visible window.
    const int before = open_windows(root).size();
    dashboard->button(text)->click();
    EXPECT_EQ(open_windows(root).size(), before + 1) << text;
  }
}

TEST_F(DashboardTest, AboutOpensANonModalDialogEachTime) {
  dashboard->button("ABOUT")->click();
  dashboard->button("ABOUT")->click();
  const QList<QWidget*> windows = owned_windows(root);
  // Two presses give two dialogs, so ABOUT does not reuse an open dialog.
  ASSERT_EQ(windows.size(), 2);
  for (QWidget* about : windows) {
    EXPECT_EQ(about->windowTitle(), "ABOUT - Aeroelastični proračun brzine divergencije");
    EXPECT_EQ(about->windowModality(), Qt::NonModal);
    EXPECT_EQ(about->minimumSize(), QSize(720, 580));
  }
  // The dashboard stays enabled, since non-modal dialogs do not block it.
  EXPECT_TRUE(root->isEnabled());
}

TEST_F(DashboardTest, ExitClosesEveryWindowOfTheProgram) {
  dashboard->button("Pokreni model Torzione kutije")->click();
  dashboard->button("Pokreni puni presek")->click();
  dashboard->button("ABOUT")->click();
  // A plot window opened from the torsion-box window.
  QPushButton* gamma = nullptr;
  for (QWidget* window : open_windows(root)) {
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
      // Both the button text and the window title must match, so the plot button is taken only
      // from the torsion-box window.
      if (button->text() == "📈 Graf gamma" && window->windowTitle() == "Proračun brzine divergencije krila") {
        gamma = button;
      }
    }
  }
  ASSERT_NE(gamma, nullptr);
  gamma->click();
  QList<QPointer<QWidget>> windows;
  for (QWidget* window : open_windows(root)) windows << window;
  // Four windows: the two module windows, the About dialog and the plot window.
  ASSERT_EQ(windows.size(), 4);
  dashboard->button("EXIT")->click();
  flush_deletions();
  // EXIT destroys the root itself, so TearDown then deletes nothing.
  EXPECT_TRUE(root.isNull());
  for (const auto& window : windows) EXPECT_TRUE(window.isNull());
}

TEST(AboutDialog, TextsAndReadOnlyEula) {
  QWidget owner;
  QPointer<QWidget> about = open_about_dialog(&owner);
  // The opening size of 760 by 620 is larger than the 720 by 580 minimum checked in the test
  // above.
  EXPECT_EQ(about->size(), QSize(760, 620));
  QStringList texts;
  for (QLabel* label : about->findChildren<QLabel*>()) texts << label->text();
  for (const char* expected : {"ABOUT", "Aeroelastični proračun brzine divergencije krila",
                               "Stravenna - Divergence Module", "EULA - End User License Agreement"}) {
    EXPECT_TRUE(texts.contains(QString::fromUtf8(expected))) << expected;
  }
  EXPECT_TRUE(texts.contains(about_metadata_text()));
  const QStringList metadata = about_metadata_text().split('\n');
  // The metadata holds four lines, but only the first two are checked word for word.
  ASSERT_EQ(metadata.size(), 4);
  EXPECT_EQ(metadata[0], "Verzija softvera: v1.10");
  EXPECT_EQ(metadata[1], "Datum verzije: 30.04.2026.");

  auto* eula = about->findChild<QPlainTextEdit*>("eula");
  ASSERT_NE(eula, nullptr);
  EXPECT_TRUE(eula->isReadOnly());
  EXPECT_EQ(eula->toPlainText(), about_eula_text());
  // Six numbered paragraphs, one empty line between them, none before the first.
  const QStringList lines = about_eula_text().split('\n');
  // Eleven lines are six paragraph lines and five blank lines between them, so no paragraph wraps
  // onto a second line.
  ASSERT_EQ(lines.size(), 11);
  EXPECT_TRUE(lines[0].startsWith("1."));
  EXPECT_TRUE(lines[1].isEmpty());
  EXPECT_TRUE(lines[10].startsWith("6."));

  QPushButton* close = nullptr;
  for (QPushButton* button : about->findChildren<QPushButton*>()) {
    // If several buttons carried this text, the last one found would be the one clicked.
    if (button->text() == "Zatvori") close = button;
  }
  ASSERT_NE(close, nullptr);
  close->click();
  // Closing queues the dialog's deletion; flushing runs it, so the QPointer becomes null.
  flush_deletions();
  EXPECT_TRUE(about.isNull());
}

}  // namespace
}  // namespace orvanta
