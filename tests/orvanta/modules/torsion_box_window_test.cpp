// The torsion-box module window: its defaults, the surface field, calculate,
// INFO, graphics and gamma, and one error box per failure. Texts are the
// module's own pages for the default inputs (docs/worked_examples.md, example 1).
#include "orvanta/modules/torsion_box_window.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "common/ui/dialog_recorder.h"
#include "orvanta/presentation/pages/inputs_changed_page.h"

namespace orvanta {
namespace {

std::vector<std::string> texts_of(const std::vector<OutputItem>& items) { return output_item_texts(items); }

bool has_text(const std::vector<OutputItem>& items, const std::string& text) {
  for (const auto& item : items) {
    if (item.text == text) return true;
  }
  return false;
}

int gamma_windows() {
  int count = 0;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->windowTitle() == "Graf analize uticaja gamma na brzinu divergencije" && !w->isHidden()) ++count;
  }
  return count;
}

class TorsionBoxWindow : public ::testing::Test {
 protected:
  void SetUp() override { window_ = new VDivGUI; }
  void TearDown() override { delete window_.data(); }

  void press(const QString& text) {
    QPushButton* button = window_->command_button(text);
    ASSERT_NE(button, nullptr) << text.toStdString();
    button->click();
  }
  void type_into(const char* key, const QString& text) {
    QLineEdit* entry = window_->entry(key);
    entry->clear();
    QTest::keyClicks(entry, text);
  }

  QPointer<VDivGUI> window_;
  ui::ScopedDialogRecorder dialogs_;
};

TEST_F(TorsionBoxWindow, OpensMaximizedOnTheInfoPageWithTheDefaults) {
  EXPECT_EQ(window_->windowTitle(), "Proračun brzine divergencije krila");
  EXPECT_TRUE(window_->windowState() & Qt::WindowMaximized);
  ASSERT_EQ(window_->output_items().size(), 79u);
  EXPECT_EQ(window_->output_items().front().text, "PRORAČUN BRZINE DIVERGENCIJE KRILA - INFO");
  EXPECT_EQ(window_->entry("S")->text(), "6.5");
  EXPECT_TRUE(window_->entry("S")->isReadOnly());
  EXPECT_EQ(window_->entry("G")->text(), "2.769e10");
  EXPECT_EQ(window_->field_text("aircraft_class"), "GA avion (Cessna 172)");
  EXPECT_EQ(window_->selection("aircraft_class")->count(), 8);
  EXPECT_EQ(window_->entries().size(), 18u);
}

TEST_F(TorsionBoxWindow, CalculateWithDefaultsPrintsTheResultsPage) {
  press("🧮 Izračunaj");
  EXPECT_TRUE(dialogs_->boxes.empty());
  ASSERT_EQ(window_->output_items().size(), 117u);
  EXPECT_TRUE(has_text(window_->output_items(), "V_D sa korekcijom = 118.342 [m/s]"));
  EXPECT_TRUE(has_text(window_->output_items(), "MASA KRILA = 21.762 [kg]"));
}

TEST_F(TorsionBoxWindow, NegativeSpanEmptiesSurfaceAndCalculateShowsOneErrorBox) {
  type_into("b", "-10");
  EXPECT_EQ(window_->entry("S")->text(), "");
  EXPECT_TRUE(window_->entry("S")->isReadOnly());
  press("🧮 Izračunaj");
  ASSERT_EQ(dialogs_->boxes.size(), 1u);
  EXPECT_EQ(dialogs_->boxes[0].icon, ui::BoxIcon::Critical);
  EXPECT_EQ(dialogs_->boxes[0].title, "Greška");
  EXPECT_EQ(dialogs_->boxes[0].text, "Proveri da li su sve ulazne vrednosti numeričke.");
  EXPECT_TRUE(window_->output_items().empty());
  EXPECT_EQ(window_->output_area()->output_frame()->findChildren<QWidget*>().size(), 0);
}

TEST_F(TorsionBoxWindow, SurfaceFollowsEveryChangeOfSpanAndChords) {
  type_into("ls", "1.6");
  EXPECT_EQ(window_->entry("S")->text(), "10.5");
  // A text written without keys (a test case, a study write-back) counts too.
  window_->entry("ln")->setText("1.36");
  EXPECT_EQ(window_->entry("S")->text(), "14.8");
  type_into("b", "10.67");
  EXPECT_EQ(window_->entry("S")->text(), "15.7916");
}

TEST_F(TorsionBoxWindow, InfoReplacesTheResultsAndClearEmptiesTheArea) {
  press("🧮 Izračunaj");
  press("ℹ️ INFO");
  EXPECT_EQ(window_->output_items().size(), 79u);
  press("🧹 Obriši");
  EXPECT_TRUE(window_->output_items().empty());
  EXPECT_TRUE(texts_of(window_->output_items()).empty());
}

TEST_F(TorsionBoxWindow, GraphicsReplacesThePageByTheDrawingAndItsResultLines) {
  press("📐 Grafika");
  EXPECT_TRUE(dialogs_->boxes.empty());
  const auto& items = window_->output_items();
  ASSERT_FALSE(items.empty());
  EXPECT_EQ(items.front().kind, OutputKind::Drawing);
  EXPECT_TRUE(has_text(items, "REZULTAT PRORAČUNA"));
  EXPECT_EQ(window_->output_area()->verticalScrollBar()->value(), 0);
}

TEST_F(TorsionBoxWindow, FailedGraphicsKeepsThePreviousPage) {
  const std::vector<std::string> info = texts_of(window_->output_items());
  type_into("x_rear", "1");  // an INFO page stays when the inputs change
  press("📐 Grafika");
  ASSERT_EQ(dialogs_->boxes.size(), 1u);
  EXPECT_EQ(dialogs_->boxes[0].title, "Greška");
  EXPECT_EQ(dialogs_->boxes[0].text, "Mora važiti 0 < x1/c < x2/c < 1 za položaj prednje i zadnje ramenjače.");
  EXPECT_EQ(texts_of(window_->output_items()), info);
}

// A result shown is the result of the inputs shown: typing into a field or
// picking another class clears the results of the previous inputs and says
// why, for the page and for the drawing alike.
TEST_F(TorsionBoxWindow, ChangingAnInputAfterAResultClearsItAndSaysWhy) {
  const std::vector<std::string> notice = texts_of(page_items(inputs_changed_page(typed_change_reason)));
  for (const char* command : {"🧮 Izračunaj", "📐 Grafika"}) {
    SCOPED_TRACE(command);
    press(command);
    type_into("b", "12");
    EXPECT_EQ(texts_of(window_->output_items()), notice);
    press(command);
    window_->selection("aircraft_class")->setCurrentIndex(0);
    emit window_->selection("aircraft_class")->activated(0);  // as a pick with the mouse
    EXPECT_EQ(texts_of(window_->output_items()), notice);
  }
  press("🧮 Izračunaj");
  EXPECT_TRUE(has_text(window_->output_items(), "b = 12.0 [m]"));
  EXPECT_TRUE(has_text(window_->output_items(), "Klasa aviona = UAV (mali/srednji)"));
}

// One gamma window per module: pressing again draws it anew in its place,
// and a change of the inputs shows at once that it belongs to the previous ones.
TEST_F(TorsionBoxWindow, GammaWindowIsOnePerModuleAndSaysWhenItsInputsChanged) {
  const int before = gamma_windows();
  press("📈 Graf gamma");
  press("📈 Graf gamma");
  EXPECT_EQ(gamma_windows(), before + 1);
  EXPECT_TRUE(dialogs_->boxes.empty());
  EXPECT_EQ(window_->output_items().size(), 79u);  // the page stays as it was
  const auto gamma_window = [this] {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return window_->findChild<QWidget*>("gamma_window");
  };
  const auto label = [&](const char* name) { return gamma_window()->findChild<QLabel*>(name); };
  EXPECT_EQ(label("gamma_wing")->text().toStdString(),
            "Krilo: b = 10.0 m, l_s = 0.8 m, l_n = 0.5 m, eta = 0.7, GA avion (Cessna 172); V_D = 102.488 m/s");
  EXPECT_TRUE(label("gamma_out_of_date")->isHidden());
  type_into("b", "12");
  EXPECT_FALSE(label("gamma_out_of_date")->isHidden());
  press("📈 Graf gamma");
  EXPECT_EQ(gamma_windows(), before + 1);
  EXPECT_TRUE(label("gamma_out_of_date")->isHidden());
  EXPECT_TRUE(label("gamma_wing")->text().startsWith("Krilo: b = 12.0 m,"));
  delete window_.data();
  EXPECT_EQ(gamma_windows(), before);
}

TEST_F(TorsionBoxWindow, FailedGammaOpensNoWindow) {
  const int before = gamma_windows();
  type_into("alpha_deg", "0");
  press("📈 Graf gamma");
  ASSERT_EQ(dialogs_->boxes.size(), 1u);
  EXPECT_EQ(dialogs_->boxes[0].text, "Napadni ugao alpha mora biti veći od nule.");
  EXPECT_EQ(gamma_windows(), before);
}

TEST_F(TorsionBoxWindow, ExitClosesTheWindow) {
  window_->show();
  press("❌ Izlaz");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window_.isNull());
}

TEST_F(TorsionBoxWindow, ModuleWindowsCloseWithTheirDashboard) {
  auto* dashboard = new QWidget;
  QPointer<VDivGUI> module = new VDivGUI(dashboard);
  delete dashboard;
  EXPECT_TRUE(module.isNull());
}

TEST_F(TorsionBoxWindow, WheelScrollsATenthOfTheVisibleHeightPerNotchAndAddsUpSmallDeltas) {
  window_->resize(1400, 700);
  window_->showNormal();
  press("🧮 Izračunaj");
  OutputArea* area = window_->output_area();
  QApplication::processEvents();
  QScrollBar* bar = area->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0);
  const int step = area->viewport()->height() / 10;
  const auto wheel = [&](int delta) {
    QWheelEvent event(QPointF(10, 10), area->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(area->viewport(), &event);
  };
  wheel(-120);
  EXPECT_EQ(bar->value(), step);
  wheel(-240);
  EXPECT_EQ(bar->value(), 3 * step);
  wheel(60);  // less than a notch waits for more
  EXPECT_EQ(bar->value(), 3 * step);
  wheel(60);  // two halves make one notch
  EXPECT_EQ(bar->value(), 2 * step);
  for (int i = 0; i < 4; ++i) wheel(-30);  // a touch pad's small deltas add up
  EXPECT_EQ(bar->value(), 3 * step);
}

TEST_F(TorsionBoxWindow, OnASmallScreenTheInputPanelScrollsToEveryCommand) {
  window_->showNormal();
  window_->resize(1366, 768);
  QApplication::processEvents();
  auto* scroll = window_->findChild<QScrollArea*>("panel_scroll");
  ASSERT_NE(scroll, nullptr);
  EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
  QPushButton* exit = window_->command_button("❌ Izlaz");
  scroll->ensureWidgetVisible(exit);
  QApplication::processEvents();
  const QRect exit_in_view(exit->mapTo(scroll->viewport(), QPoint(0, 0)), exit->size());
  EXPECT_TRUE(scroll->viewport()->rect().contains(exit_in_view));
}

// From the keyboard: Enter in a field calculates; the page has the focus at
// first and Home, End and the page keys scroll it.
TEST_F(TorsionBoxWindow, EnterCalculatesAndTheKeysScrollThePage) {
  window_->show();
  QApplication::setActiveWindow(window_);
  QApplication::processEvents();
  OutputArea* area = window_->output_area();
  EXPECT_TRUE(area->hasFocus());
  QScrollBar* bar = area->verticalScrollBar();
  QTest::keyClick(area, Qt::Key_End);
  EXPECT_EQ(bar->value(), bar->maximum());
  QTest::keyClick(area, Qt::Key_Home);
  EXPECT_EQ(bar->value(), 0);
  QTest::keyClick(area, Qt::Key_PageDown);
  EXPECT_GT(bar->value(), 0);

  QTest::keyClick(window_->entry("b"), Qt::Key_Return);
  EXPECT_TRUE(has_text(window_->output_items(), "V_D sa korekcijom = 118.342 [m/s]"));
}

// The INFO page wraps its lines at 1250 px; on a narrower surface they wrap at
// its width instead of losing their ends, and the frame stays as wide as the
// surface. The drawing of "📐 Grafika" shrinks to the surface too.
TEST_F(TorsionBoxWindow, OutputWrapsAtTheVisibleSurface) {
  window_->showNormal();
  window_->resize(1300, 700);
  QApplication::processEvents();
  OutputArea* area = window_->output_area();
  ASSERT_LT(area->viewport()->width(), 1250);
  EXPECT_EQ(area->output_frame()->width(), area->viewport()->width());
  const auto cut_items = [area] {
    int cut = 0;
    for (const QWidget* item : area->output_frame()->findChildren<QWidget*>()) {
      if (item->isVisible() &&
          item->mapTo(area->output_frame(), QPoint(item->width(), 0)).x() > area->output_frame()->width()) {
        ++cut;
      }
    }
    return cut;
  };
  EXPECT_EQ(cut_items(), 0);
  window_->command_button("📐 Grafika")->click();
  QApplication::processEvents();
  EXPECT_EQ(cut_items(), 0);
  window_->resize(1500, 700);
  QApplication::processEvents();
  EXPECT_EQ(area->output_frame()->width(), area->viewport()->width());
}

}  // namespace
}  // namespace orvanta
