// The solid and NACA module windows: opening on INFO with the defaults, the
// profile selection, calculate, graphics and gamma. Texts are the modules' own
// pages for the default inputs.
#include "orvanta/modules/full_naca_window.h"

#include <memory>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include "common/ui/dialog_recorder.h"
#include "orvanta/modules/module_factory.h"
#include "orvanta/modules/naca_box_window.h"
#include "orvanta/modules/solid_rect_window.h"

namespace orvanta {
namespace {

std::vector<std::string> offered(QComboBox* combo) {
  std::vector<std::string> texts;
  for (int i = 0; i < combo->count(); ++i) texts.push_back(combo->itemText(i).toStdString());
  return texts;
}

// What the user does when picking an entry of a read-only drop-down list.
void pick(QComboBox* combo, const QString& text) {
  const int index = combo->findText(text);
  ASSERT_GE(index, 0) << text.toStdString();
  combo->setCurrentIndex(index);
  emit combo->activated(index);
}

std::string first_text(const ModuleWindow& window) {
  return window.output_items().empty() ? std::string() : window.output_items().front().text;
}

QWidget* newest_top_level(const QString& title) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->windowTitle() == title && !w->isHidden()) return w;
  }
  return nullptr;
}

template <typename Window>
std::unique_ptr<Window> open() {
  return std::make_unique<Window>(nullptr);
}

const std::vector<std::string> naca4 = {"0012", "2412", "4412", "6409"};

TEST(NacaWindows, OpenOnInfoWithTheDefaultProfileAndSurface) {
  auto airfoil = open<VDivAirfoilGUI>();
  auto box = open<VDivAirfoilBoxGUI>();
  for (ModuleWindow* window : std::vector<ModuleWindow*>{airfoil.get(), box.get()}) {
    EXPECT_EQ(window->field_text("naca_family"), "NACA 4");
    EXPECT_EQ(window->field_text("naca_code"), "2412");
    EXPECT_EQ(offered(window->selection("naca_code")), naca4);
    EXPECT_EQ(offered(window->selection("naca_family")), (std::vector<std::string>{"NACA 4", "NACA 5"}));
    EXPECT_EQ(window->field_text("S"), "6.5");
    EXPECT_TRUE(window->entry("S")->isReadOnly());
    EXPECT_EQ(window->field_text("aircraft_class"), "GA avion (Cessna 172)");
  }
  EXPECT_EQ(airfoil->windowTitle(), "Proračun brzine divergencije - aeroprofil NACA 4/5");
  EXPECT_EQ(box->windowTitle(), "Proračun brzine divergencije - Torziona kutija aeroprofilskog preseka");
  EXPECT_EQ(first_text(*airfoil), "INFO - PUNI AEROPROFIL NACA 4/5");
  EXPECT_EQ(first_text(*box), "INFO - TORZIONA KUTIJA AEROPROFILSKOG PRESEKA");
  EXPECT_TRUE(box->entry("t1") && box->entry("x_front"));
  EXPECT_FALSE(airfoil->entry("t1"));
}

TEST(NacaWindows, PickingAFamilyReplacesTheCodeListAndSelectsItsFirstCode) {
  auto airfoil = open<VDivAirfoilGUI>();
  auto box = open<VDivAirfoilBoxGUI>();
  for (ModuleWindow* window : std::vector<ModuleWindow*>{airfoil.get(), box.get()}) {
    pick(window->selection("naca_family"), "NACA 5");
    EXPECT_EQ(window->field_text("naca_code"), "23012");
    EXPECT_EQ(offered(window->selection("naca_code")),
              (std::vector<std::string>{"23012", "23015", "23112", "24012", "25012"}));
    pick(window->selection("naca_family"), "NACA 4");
    EXPECT_EQ(window->field_text("naca_code"), "0012");
    EXPECT_EQ(offered(window->selection("naca_code")), naca4);
  }
}

TEST(ModuleWindows, FailingCalculationShowsOneErrorBoxAndLeavesTheAreaEmpty) {
  struct Case {
    std::unique_ptr<ModuleWindow> window;
    std::string key, text, message;
  };
  std::vector<Case> cases;
  cases.push_back({open<VDivSolidRectGUI>(), "kh", "1",
                   "Za puni pravougaoni presek pretpostavljeno je hbar < 1, tj. visina manja od tetive."});
  cases.push_back({open<VDivAirfoilGUI>(), "eta", "3", "Tetiva u karakterističnom preseku mora biti pozitivna."});
  cases.push_back({open<VDivAirfoilBoxGUI>(), "x_rear", "1",
                   "Mora važiti 0 < x1/c < x2/c < 1 za položaj prednje i zadnje ramenjače Torzione kutije."});
  cases.push_back({open<VDivAirfoilBoxGUI>(), "ln", "abc", "Proveri da li su sve ulazne vrednosti numeričke."});
  for (Case& c : cases) {
    SCOPED_TRACE(c.message);
    ui::ScopedDialogRecorder recorder;
    c.window->set_field_text(c.key, c.text);
    c.window->calculate();
    ASSERT_EQ(recorder->boxes.size(), 1u);
    EXPECT_EQ(recorder->boxes[0].title, "Greška");
    EXPECT_EQ(recorder->boxes[0].text.toStdString(), c.message);
    EXPECT_TRUE(c.window->output_items().empty());
  }
}

TEST(ModuleWindows, CalculatePrintsTheResultsPage) {
  ui::ScopedDialogRecorder recorder;
  auto solid = open<VDivSolidRectGUI>();
  auto airfoil = open<VDivAirfoilGUI>();
  auto box = open<VDivAirfoilBoxGUI>();
  solid->calculate();
  airfoil->calculate();
  box->calculate();
  EXPECT_TRUE(recorder->boxes.empty());
  EXPECT_EQ(first_text(*solid), "PRORAČUN BRZINE DIVERGENCIJE - PUNI PRAVOUGAONI PRESEK");
  EXPECT_EQ(first_text(*airfoil), "PRORAČUN BRZINE DIVERGENCIJE - PUNI AEROPROFIL NACA");
  EXPECT_EQ(first_text(*box), "PRORAČUN BRZINE DIVERGENCIJE - TORZIONA KUTIJA AEROPROFILSKOG PRESEKA");
  // The class line has no exempting unit: a plain line that keeps its trailing blank.
  const OutputItem& class_line = solid->output_items().at(2);
  EXPECT_EQ(class_line.text, "Klasa aviona = GA avion (Cessna 172) ");
  EXPECT_EQ(class_line.kind, OutputKind::Plain);
  EXPECT_EQ(solid->output_items().at(3).kind, OutputKind::Formula);  // C_z = 1.5 [-]
  EXPECT_EQ(box->output_items().back().text, "m = rho_m * V = 20.915 kg");
}

TEST(ModuleWindows, GraphicsReplacesThePageByTheDrawingAndItsSummary) {
  ui::ScopedDialogRecorder recorder;
  auto solid = open<VDivSolidRectGUI>();
  solid->show_graphics();
  ASSERT_EQ(solid->output_items().size(), 3u);
  EXPECT_EQ(solid->output_items()[0].kind, OutputKind::Drawing);
  EXPECT_EQ(solid->output_items()[1].kind, OutputKind::Spacer);
  EXPECT_EQ(solid->output_items()[2].text, "V_D sa korekcijom = 657.876 m/s (2368.4 km/h)");
  EXPECT_EQ(solid->output_items()[2].kind, OutputKind::Emphasis);

  auto box = open<VDivAirfoilBoxGUI>();
  box->show_graphics();
  EXPECT_EQ(box->output_items().back().text, "V_D sa korekcijom = 109.971 m/s (395.9 km/h)");
  EXPECT_TRUE(recorder->boxes.empty());
}

TEST(ModuleWindows, FailedGraphicsKeepsThePreviousPage) {
  std::vector<std::unique_ptr<ModuleWindow>> windows;
  windows.push_back(open<VDivSolidRectGUI>());
  windows.push_back(open<VDivAirfoilGUI>());
  windows.push_back(open<VDivAirfoilBoxGUI>());
  for (auto& window : windows) {
    ui::ScopedDialogRecorder recorder;
    window->calculate();
    const std::size_t shown = window->output_items().size();
    const std::string title = first_text(*window);
    window->set_field_text("alpha_deg", "0");
    window->show_graphics();
    ASSERT_EQ(recorder->boxes.size(), 1u);
    EXPECT_EQ(recorder->boxes[0].title, "Greška");
    EXPECT_EQ(recorder->boxes[0].text, "Veličina alpha_deg mora biti pozitivna.");
    EXPECT_EQ(window->output_items().size(), shown);
    EXPECT_EQ(first_text(*window), title);
  }
}

TEST(ModuleWindows, GammaAnalysisOpensAWindowOrOnlyTheErrorBox) {
  ui::ScopedDialogRecorder recorder;
  auto box = open<VDivAirfoilBoxGUI>();
  const QString title = "Graf analize uticaja gamma - aeroprofil";
  box->show_gamma_analysis();
  QWidget* gamma = newest_top_level(title);
  ASSERT_NE(gamma, nullptr);
  EXPECT_TRUE(recorder->boxes.empty());
  gamma->close();

  auto solid = open<VDivSolidRectGUI>();
  solid->set_field_text("b", "");
  solid->show_gamma_analysis();
  ASSERT_EQ(recorder->boxes.size(), 1u);
  EXPECT_EQ(recorder->boxes[0].text, "Proveri da li su sve ulazne vrednosti numeričke.");
  EXPECT_EQ(newest_top_level("Graf analize uticaja gamma - puni pravougaoni presek"), nullptr);
}

TEST(SolidRectWindow, OpensOnInfoWithDefaults) {
  auto solid = open<VDivSolidRectGUI>();
  EXPECT_EQ(solid->windowTitle(), "Proračun brzine divergencije - puni pravougaoni presek");
  EXPECT_EQ(first_text(*solid), "INFO - PUNI PRAVOUGAONI PRESEK");
  EXPECT_EQ(solid->field_text("aircraft_class"), "GA avion (Cessna 172)");
  EXPECT_EQ(solid->field_text("S"), "6.5");
  EXPECT_TRUE(solid->entry("S")->isReadOnly());
  EXPECT_EQ(solid->field_text("kh"), "0.12");
  EXPECT_EQ(solid->entries().size(), 12u);
}

TEST(SolidRectWindow, WheelOverTheOutputScrollsWholeUnits) {
  auto solid = open<VDivSolidRectGUI>();
  solid->resize(1400, 700);
  solid->showNormal();
  solid->calculate();
  QApplication::processEvents();
  OutputArea* area = solid->output_area();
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
  wheel(-100);  // less than a notch waits
  EXPECT_EQ(bar->value(), step);
  wheel(100);  // and is taken back
  EXPECT_EQ(bar->value(), step);
  wheel(120);
  EXPECT_EQ(bar->value(), 0);
}

TEST(ModuleFactory, DashboardCardsOpenTheSolidAndNacaWindows) {
  const std::vector<std::pair<std::string, QString>> cards = {
      {"solid", "Proračun brzine divergencije - puni pravougaoni presek"},
      {"airfoil", "Proračun brzine divergencije - aeroprofil NACA 4/5"},
      {"airfoil_box", "Proračun brzine divergencije - Torziona kutija aeroprofilskog preseka"},
  };
  for (const auto& [key, title] : cards) {
    SCOPED_TRACE(key);
    std::unique_ptr<QWidget> window(open_module_window(key, nullptr));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), title);
    EXPECT_TRUE(window->isVisible());
  }
  std::unique_ptr<QWidget> box(open_module_window("airfoil_box", nullptr));
  EXPECT_NE(dynamic_cast<VDivAirfoilBoxGUI*>(box.get()), nullptr);
}

}  // namespace
}  // namespace orvanta
