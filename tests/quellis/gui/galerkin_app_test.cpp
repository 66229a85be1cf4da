// Quellis' main window: its defaults, the grid of twist plots, the colours,
// input errors and the keyboard and wheel. Numbers are the
// reference wing's (docs/worked_examples.md, examples 2 and 3).
#include "quellis/gui/galerkin_app.h"

#include <algorithm>
#include <set>

#include <gtest/gtest.h>
#include <qcustomplot.h>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTextEdit>
#include <QWheelEvent>

#include "common/numtext/numtext.h"
#include "common/plot/colour_contrast.h"
#include "common/ui/dialog_recorder.h"
#include "quellis/gui/divergence_window.h"
#include "quellis/gui/plot_window.h"
#include "quellis/solver/divergence_speed.h"

namespace quellis {
namespace {

// dialogs is declared before app, so app and all its windows are destroyed while the recorder
// still exists. set only writes an entry's text: nothing is calculated until calculate or Return.
class GalerkinAppTest : public ::testing::Test {
 protected:
  void set(const std::string& key, const QString& text) { app.entry(key)->setText(text); }

  // Builds the title text of every plotted cell, in the app's cell order.
  std::vector<std::string> cell_titles() const {
    std::vector<std::string> titles;
    for (const auto& plotted : app.cells()) titles.push_back(cell_title(plotted.cell));
    return titles;
  }

  // Counts only windows parented directly to the app, that is, the enlarged plots opened from
  // cells.
  QList<PlotWindow*> plot_windows() const { return app.findChildren<PlotWindow*>(Qt::FindDirectChildrenOnly); }

  // Shows the window so the figure has its layout, then clicks at a point of the figure.
  void click_figure(const QPoint& pos) { QTest::mouseClick(app.figure(), Qt::LeftButton, {}, pos); }

  // Showing gives the figure a real size, and replot lays out the axis rects. Without this, rect()
  // is not laid out, and positions and clicks mean nothing.
  void show_and_layout() {
    app.show();
    app.figure()->replot();
  }

  ui::ScopedDialogRecorder dialogs;
  GalerkinApp app;
};

// Before any calculation the app shows the intro, with entries holding default texts and the logo
// row's text fallback.
TEST_F(GalerkinAppTest, OpensOnTheIntroWithDefaultEntriesAndTheReadyStatus) {
  EXPECT_EQ(app.windowTitle(), QStringLiteral("3D Wing Divergence – Quellis"));
  EXPECT_EQ(app.current_view(), GalerkinApp::View::Intro);
  EXPECT_EQ(app.status_text(), QStringLiteral("Ready – Orvanta reference inputs; Galerkin model."));
  EXPECT_EQ(app.entry("ag")->text(), QStringLiteral("4.7746482927568605"));
  EXPECT_EQ(app.entry("M")->text(), QStringLiteral("4"));
  EXPECT_EQ(app.entry("V_max")->text(), QStringLiteral("100.0"));
  EXPECT_EQ(app.entry("graphs")->text(), QStringLiteral("6"));
  // No logo.png beside the program: the logo row names the program instead.
  const auto labels = app.findChildren<QLabel*>();
  EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                          [](const QLabel* label) { return label->text() == QStringLiteral("QUELLIS"); }));
  EXPECT_TRUE(app.intro_view()->toPlainText().startsWith(
      QStringLiteral("TORZIONA DIVERGENCIJA KRILA – GALERKINOV METOD Quellis\n")));
}

// The six speeds are V_max·k/6, k = 1…6: 16.67, 33.33 … 100 m/s, all below V_D = 208.54, so each
// is "ISPOD V_D". The status ratio is 100 / 208.541745 ≈ 0.4795, shown as 0.480.
TEST_F(GalerkinAppTest, DefaultsCalculateSixCellsBelowDivergenceInAThreeByTwoGrid) {
  app.calculate();
  EXPECT_TRUE(dialogs->boxes.empty());
  EXPECT_EQ(app.current_view(), GalerkinApp::View::Plots);
  EXPECT_EQ(cell_titles(), (std::vector<std::string>{"V = 16.67 m/s | ISPOD V_D", "V = 33.33 m/s | ISPOD V_D",
                                                     "V = 50.00 m/s | ISPOD V_D", "V = 66.67 m/s | ISPOD V_D",
                                                     "V = 83.33 m/s | ISPOD V_D", "V = 100.00 m/s | ISPOD V_D"}));
  EXPECT_EQ(app.figure_title(), QStringLiteral("Quellis – 6 speeds | M=4 | V_D=208.542 m/s"));
  EXPECT_TRUE(app.status_text().startsWith(QStringLiteral("V_D = 208.541745 m/s | M = 4 | V_max/V_D = 0.480 | ")))
      << app.status_text().toStdString();

  show_and_layout();
  // Three distinct left edges and two distinct top edges mean three columns by two rows.
  std::set<int> lefts;
  std::set<int> tops;
  for (const auto& plotted : app.cells()) {
    lefts.insert(plotted.axes->rect().left());
    tops.insert(plotted.axes->rect().top());
  }
  EXPECT_EQ(lefts.size(), 3u);
  EXPECT_EQ(tops.size(), 2u);
  EXPECT_EQ(app.figure()->axisRects().size(), 6);
}

// For two window sizes and 3, 6, 12 and 16 cells, every line of every title fits its title
// element. The outer widths of the cells differ by at most one pixel.
TEST_F(GalerkinAppTest, EveryCellTitleIsShownWholeInColumnsOfEqualWidth) {
  // Up to 300 m/s the later cells are post-critical: the longest titles.
  set("V_max", QStringLiteral("300"));
  for (const QSize size : {QSize(1100, 700), QSize(1400, 850)}) {
    for (const int graphs : {3, 6, 12, 16}) {
      SCOPED_TRACE(std::to_string(size.width()) + " px, " + std::to_string(graphs) + " graphs");
      app.resize(size);
      set("graphs", QString::number(graphs));
      app.calculate();
      show_and_layout();
      QApplication::processEvents();  // the queued replot after the titles were fitted
      std::set<int> widths;
      for (const auto& plotted : app.cells()) {
        ASSERT_TRUE(plotted.title);
        const QFontMetricsF metrics(plotted.title->font());
        for (const QString& line : plotted.title->text().split('\n')) {
          EXPECT_LE(metrics.horizontalAdvance(line), plotted.title->rect().width()) << line.toStdString();
        }
        widths.insert(plotted.axes->outerRect().width());
      }
      // A std::set is sorted, so the last element minus the first is the largest width minus the
      // smallest.
      EXPECT_LE(*widths.rbegin() - *widths.begin(), 1) << "columns of unequal width";
    }
  }
}

// The first and last of six cells take the two ends of the colour map. A single cell takes the
// first colour.
TEST_F(GalerkinAppTest, ColoursRunFromTheGreenToTheRedEndOfTheMap) {
  app.calculate();
  ASSERT_EQ(app.cells().size(), 6u);
  EXPECT_EQ(app.cells().front().colour.name(), QStringLiteral("#006837"));
  EXPECT_EQ(app.cells().back().colour.name(), QStringLiteral("#a50026"));
  set("graphs", "1");
  app.calculate();
  EXPECT_EQ(app.cells().front().colour.name(), QStringLiteral("#006837"));
}

// Contrast of 3:1 by the Web Content Accessibility Guidelines 2, which graphics
// need: the pale yellow of the map's middle alone would stand out 1.4:1.
TEST_F(GalerkinAppTest, EveryTwistCurveStandsOutFromItsPlotForEveryNumberOfPlots) {
  // For every count from 1 to 16, each curve colour must reach 3:1 against the lightgray cell
  // panel and against white.
  const QColor panel("lightgray");
  for (int graphs = 1; graphs <= 16; ++graphs) {
    set("graphs", QString::number(graphs));
    app.calculate();
    for (const auto& plotted : app.cells()) {
      EXPECT_GE(plot::contrast_ratio(plotted.colour, panel), 3.0) << graphs << " " << cell_title(plotted.cell);
      EXPECT_GE(plot::contrast_ratio(plotted.colour, Qt::white), 3.0);  // the enlarged plot
    }
  }
}

// Tick labels of one axis never touch, however small the cells (in the
// smallest, an axis shows none); where the cells are roomy they show.
TEST_F(GalerkinAppTest, TickLabelsKeepApartInTheSmallestCells) {
  set("graphs", "16");
  // At 16 cells, in two sizes, each axis with visible labels is checked. Every label is treated as
  // an interval centred on its tick, and each must start strictly after the previous one ends.
  for (const QSize size : {QSize(1100, 700), QSize(800, 600)}) {
    SCOPED_TRACE(std::to_string(size.width()) + " px");
    app.resize(size);
    app.calculate();
    show_and_layout();
    QApplication::processEvents();  // the queued replot with the fitted tick counts
    for (const auto& plotted : app.cells()) {
      for (QCPAxis* axis : {plotted.axes->axis(QCPAxis::atBottom), plotted.axes->axis(QCPAxis::atLeft)}) {
        // Zero alpha is how an axis hides its labels when the cell is too small, so such an axis
        // is skipped.
        if (axis->tickLabelColor().alpha() == 0) continue;  // too small for any label
        const QFontMetricsF metrics(axis->tickLabelFont());
        const bool across = axis->orientation() == Qt::Horizontal;
        // The sentinel lets the first label pass whatever its position.
        double previous_end = -1e9;
        for (int i = 0; i < axis->tickVector().size(); ++i) {
          const double at = axis->coordToPixel(axis->tickVector()[i]);
          const QString label = axis->tickVectorLabels()[i];
          // Along a horizontal axis a label takes its text width; along a vertical axis it takes
          // the font height.
          const double extent = across ? metrics.horizontalAdvance(label) : metrics.height();
          // On a vertical axis pixel y shrinks as the value grows, so it is negated to keep the
          // intervals ascending with the ticks.
          const double start = (across ? at : -at) - extent / 2;
          EXPECT_GT(start, previous_end) << "label " << label.toStdString() << " touches the one before";
          previous_end = start + extent;
        }
      }
    }
  }
  set("graphs", "4");
  app.calculate();
  QApplication::processEvents();
  for (const auto& plotted : app.cells()) EXPECT_NE(plotted.axes->axis(QCPAxis::atBottom)->tickLabelColor().alpha(), 0);
}

// The default text of each entry must fit its contents area less both frame borders.
TEST_F(GalerkinAppTest, EveryDefaultShowsWholeInItsEntry) {
  for (const char* key : {"ag", "L", "G_GPa", "V_max"}) {
    const QLineEdit* entry = app.entry(key);
    EXPECT_LE(entry->fontMetrics().horizontalAdvance(entry->text()),
              entry->contentsRect().width() - 2 * entry->style()->pixelMetric(QStyle::PM_DefaultFrameWidth))
        << key;
  }
}

// Each case runs on a fresh app, so the edited field is the only invalid one. Boxes are cleared
// just before calculate, so only that calculation's box is counted.
TEST_F(GalerkinAppTest, InvalidEntriesShowTheirInputErrorAndChangeNothing) {
  struct Case {
    std::string key;
    QString text;
    QString message;  // empty: any message
  };
  // "2.5" is refused as not an integer. "1e308" is positive and finite but above the 1e13 limit.
  // "0.15" for the rear spar breaks the ordering shown in the message.
  const Case cases[] = {
      {"graphs", "0", "Parametar Graphs [1-16] mora biti ceo broj od 1 do 16."},
      {"graphs", "17", "Parametar Graphs [1-16] mora biti ceo broj od 1 do 16."},
      {"graphs", "2.5", "Parametar Graphs [1-16] mora biti ceo broj od 1 do 16."},
      {"M", "7", "Parametar Galerkin functions M [1-6] mora biti ceo broj od 1 do 6."},
      {"V_max", "0", "Parametar V_max [m/s] mora biti pozitivan i konacan."},
      // Speeds beyond 1e13 m/s would be shown with digits that are not their own.
      {"V_max", "1e308", "Parametar V_max [m/s] mora biti izmedju 0 i 1e+13."},
      // Messages name a field by the label of its row, not by its key.
      {"G_GPa", "0", "Parametar G [GPa] mora biti pozitivan."},
      {"rho", "x", "Vrednost polja Air density rho [kg/m3] nije broj: 'x'."},
      {"x_rear", "0.15", "Mora vaziti 0 <= Front spar x1/c [-] < Rear spar x2/c [-] <= 1."},
      {"Ct", "abc", ""},
  };
  for (const Case& c : cases) {
    // Every refusal must give one critical "Input error" box, keep the intro view, leave no cells
    // and set the fixed status text.
    GalerkinApp fresh;
    fresh.entry(c.key)->setText(c.text);
    dialogs->boxes.clear();
    fresh.calculate();
    ASSERT_EQ(dialogs->boxes.size(), 1u) << c.key;
    EXPECT_EQ(dialogs->boxes[0].icon, ui::BoxIcon::Critical);
    EXPECT_EQ(dialogs->boxes[0].title, QStringLiteral("Input error"));
    if (!c.message.isEmpty()) {
      EXPECT_EQ(dialogs->boxes[0].text, c.message) << c.key;
    }
    EXPECT_FALSE(dialogs->boxes[0].text.isEmpty());
    EXPECT_EQ(fresh.current_view(), GalerkinApp::View::Intro);
    EXPECT_TRUE(fresh.cells().empty());
    EXPECT_EQ(fresh.status_text(), QStringLiteral("No result: input error (see the message)."));
  }
}

// A span of 1e308 m passes the input checks, but the eigen solution fails: the
// message is Serbian like the others and the plots are not drawn.
TEST_F(GalerkinAppTest, AFailedEigenSolutionIsACalculationErrorInSerbian) {
  set("L", "1e308");
  // L = 1e308 passes validation but fails in the eigen solution. That gives one "Calculation
  // error" box with the fixed message, and the view stays on the intro.
  app.calculate();
  ASSERT_EQ(dialogs->boxes.size(), 1u);
  EXPECT_EQ(dialogs->boxes[0].title, QStringLiteral("Calculation error"));
  EXPECT_EQ(dialogs->boxes[0].text,
            QStringLiteral("Resavanje problema sopstvenih vrednosti nije uspelo (singularna ili lose uslovljena "
                           "matrica; singular)."));
  EXPECT_EQ(app.current_view(), GalerkinApp::View::Intro);
}

// Both Return and Enter in an entry calculate with the defaults, giving the plots and six cells.
TEST_F(GalerkinAppTest, ReturnOrEnterInAnInputRunsCalculate) {
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
    GalerkinApp fresh;
    QTest::keyClick(fresh.entry("graphs"), key);
    EXPECT_EQ(fresh.current_view(), GalerkinApp::View::Plots);
    EXPECT_EQ(fresh.cells().size(), 6u);
  }
  set("V_max", "0");
  // An invalid value submitted with Return gives the same input-error box as Calculate.
  QTest::keyClick(app.entry("V_max"), Qt::Key_Return);
  ASSERT_EQ(dialogs->boxes.size(), 1u);
  EXPECT_EQ(dialogs->boxes[0].title, QStringLiteral("Input error"));
}

// The wheel over an input changes no value and is left to the panel of inputs,
// which scrolls (here too short for all of them). Only line edits take values:
// no spin box, combo box or slider that could turn with the wheel.
TEST_F(GalerkinAppTest, TheWheelOverAnInputScrollsThePanelAndChangesNoValue) {
  // No spin box or combo box exists. QScrollBar derives from QAbstractSlider, so equal counts mean
  // the only sliders are scroll bars.
  EXPECT_TRUE(app.findChildren<QAbstractSpinBox*>().isEmpty());
  EXPECT_TRUE(app.findChildren<QComboBox*>().isEmpty());
  EXPECT_EQ(app.findChildren<QAbstractSlider*>().size(), app.findChildren<QScrollBar*>().size());
  app.show();
  // The window is shrunk to its minimum height so the inputs overflow and the bar gets a maximum
  // above zero.
  app.setMinimumSize(app.minimumSizeHint());
  app.resize(app.width(), app.minimumSizeHint().height());
  QCoreApplication::processEvents();
  QScrollBar* bar = app.input_rows()->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0) << "the inputs should not all fit";
  bar->setValue(0);
  // Sends one notch down (angleDelta −120) at the widget's centre and returns whether the event
  // ended up accepted.
  const auto wheel_down = [](QWidget* over) {
    const QPointF at = over->rect().center();
    QWheelEvent wheel(at, over->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(over, &wheel);
    return wheel.isAccepted();
  };
  // For every parameter field the wheel must go unaccepted and leave the text unchanged.
  for (const ParameterField& field : parameter_fields()) {
    QLineEdit* entry = app.entry(field.key);
    const QString before = entry->text();
    EXPECT_FALSE(wheel_down(entry)) << field.key << ": the input took the wheel";
    EXPECT_EQ(entry->text(), before);
  }
  // The bar staying at 0 shows that no wheel sent to an entry scrolled the panel. A wheel on the
  // viewport itself is accepted and scrolls.
  EXPECT_EQ(bar->value(), 0);
  EXPECT_TRUE(wheel_down(app.input_rows()->viewport()));
  EXPECT_GT(bar->value(), 0);
}

// The same doubts as the calculator's, in the status line, never a box.
TEST_F(GalerkinAppTest, AnUnusualInputComputesWithItsWarningInTheStatusLine) {
  set("rho", "1e300");
  // rho = 1e300 still computes, with no box; the warning is appended to the status line. Going
  // back to 1.225 removes it.
  app.calculate();
  EXPECT_TRUE(dialogs->boxes.empty());
  EXPECT_TRUE(app.status_text().endsWith(" | Warning: rho = 1e300 kg/m3 is outside the usual range 0.01 … 2 kg/m3"))
      << app.status_text().toStdString();
  set("rho", "1.225");
  app.calculate();
  EXPECT_FALSE(app.status_text().contains("Warning")) << app.status_text().toStdString();
}

// A refused input and a failed calculation alike take the plots and the
// status line's speed away: nothing shown belongs to other inputs.
TEST_F(GalerkinAppTest, InputAndCalculationErrorsClearThePlotsAndTheSpeedAlike) {
  // Each case first gets a good result with M = 4 and L = 5.0, so there are plots to clear. Both
  // are reset every round so the previous case's bad value does not carry over.
  struct Case {
    const char* key;
    QString text;
    QString title;
    QString status;
  };
  const Case cases[] = {
      {"M", "0", "Input error", "No result: input error (see the message)."},
      {"L", "1e308", "Calculation error", "No result: calculation error (see the message)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    set("M", "4");
    set("L", "5.0");
    app.calculate();
    ASSERT_EQ(app.current_view(), GalerkinApp::View::Plots);
    dialogs->boxes.clear();
    set(c.key, c.text);
    // After the failure the view is back on the intro, the status names the kind of error, and no
    // V_D remains.
    app.calculate();
    ASSERT_EQ(dialogs->boxes.size(), 1u);
    EXPECT_EQ(dialogs->boxes[0].title, c.title);
    EXPECT_EQ(app.current_view(), GalerkinApp::View::Intro);
    EXPECT_EQ(app.status_text(), c.status);
    EXPECT_FALSE(app.status_text().contains("V_D"));
  }
}

// Typing after a calculation: the plots stay, the status line says they
// belong to the previous inputs until Calculate.
TEST_F(GalerkinAppTest, TypingMarksThePlotsOutOfDateUntilCalculate) {
  // Appending a digit keeps the plots but marks them stale in the status line; Calculate brings
  // back the V_D status.
  app.calculate();
  QTest::keyClicks(app.entry("G_GPa"), "1");
  EXPECT_EQ(app.current_view(), GalerkinApp::View::Plots);
  EXPECT_TRUE(app.status_text().startsWith("Inputs changed: the plots show the previous inputs."));
  app.calculate();
  EXPECT_TRUE(app.status_text().startsWith("V_D = ")) << app.status_text().toStdString();
}

// e = 0 gives no divergence: the ratio shows 0.000 and every cell is below V_D.
TEST_F(GalerkinAppTest, ZeroEccentricityHasNoDivergence) {
  set("e", "0");
  app.calculate();
  EXPECT_TRUE(dialogs->boxes.empty());
  EXPECT_TRUE(app.figure_title().endsWith(QStringLiteral("| no divergence")));
  EXPECT_TRUE(app.status_text().startsWith(QStringLiteral("no divergence | M = 4 | V_max/V_D = 0.000")));
  for (const auto& title : cell_titles()) EXPECT_TRUE(title.ends_with("| ISPOD V_D")) << title;
}

// Nine speeds up to 300 m/s are 33.33·k. k = 6 gives 200, below 208.54; k = 7 gives 233.33, at or
// above V_D, and so post-critical.
TEST_F(GalerkinAppTest, SpeedsAtOrAboveDivergenceArePostCritical) {
  set("V_max", "300");
  set("graphs", "9");
  app.calculate();
  const auto titles = cell_titles();
  ASSERT_EQ(titles.size(), 9u);
  EXPECT_EQ(titles[5], "V = 200.00 m/s | ISPOD V_D");
  EXPECT_EQ(titles[6], "V = 233.33 m/s | POSTKRITICNO (formalno)");
  EXPECT_EQ(titles[8], "V = 300.00 m/s | POSTKRITICNO (formalno)");
}

// V_max is set to the computed V_D and one graph is requested, so the only cell sits at the
// divergence speed. It is singular, with 201 stations all NaN, and the status reports no maximum.
TEST_F(GalerkinAppTest, ASpeedExactlyAtDivergenceGivesASingularCellAndNoMaximum) {
  const double V_D = divergence_speed(WingParameters{}).V_D;
  set("V_max", QString::fromStdString(numtext::plain(V_D)));
  set("graphs", "1");
  app.calculate();
  EXPECT_TRUE(dialogs->boxes.empty());
  ASSERT_EQ(app.cells().size(), 1u);
  const TwistCell& cell = app.cells()[0].cell;
  EXPECT_TRUE(cell.singular);
  EXPECT_EQ(cell.regime, "SINGULAR");
  EXPECT_EQ(cell.stations.size(), 201u);
  for (double value : cell.twist) EXPECT_TRUE(std::isnan(value));
  EXPECT_TRUE(app.status_text().endsWith(QStringLiteral("Max |theta| = none (every speed singular)")));
  // With one speed the figure title uses the singular "speed".
  EXPECT_TRUE(app.figure_title().startsWith(QStringLiteral("Quellis – 1 speed |")));

  // Counts the figure's text items carrying the note; the single singular cell must have exactly
  // one.
  int notes = 0;
  for (int i = 0; i < app.figure()->itemCount(); ++i) {
    if (auto* text = qobject_cast<QCPItemText*>(app.figure()->item(i))) {
      notes += text->text() == QStringLiteral("Nema konacnog statickog resenja");
    }
  }
  EXPECT_EQ(notes, 1);
}

// Clicking the centre of the second cell opens its enlarged twist. It has the same title, y label
// and colour, 201 points and a data button.
TEST_F(GalerkinAppTest, ClickingACellOpensItsEnlargedTwistWithDataTable) {
  app.calculate();
  show_and_layout();
  click_figure(app.cells()[1].axes->rect().center());
  const auto windows = plot_windows();
  ASSERT_EQ(windows.size(), 1);
  EXPECT_EQ(windows[0]->windowTitle(), QStringLiteral("Wing twist – V = 33.33 m/s | ISPOD V_D"));
  EXPECT_EQ(windows[0]->content().x_label, QStringLiteral("y [m]"));
  EXPECT_EQ(windows[0]->content().y_label, QStringLiteral("theta [deg]"));
  // One notation for the twist, small and enlarged.
  EXPECT_EQ(app.cells()[1].axes->axis(QCPAxis::atLeft)->label(), windows[0]->content().y_label);
  EXPECT_EQ(windows[0]->content().y.size(), 201u);
  EXPECT_EQ(windows[0]->content().colour, app.cells()[1].colour);
  ASSERT_TRUE(windows[0]->content().data_speed.has_value());
  // The second speed is 2·100/6 = 200/6, compared exactly as a double.
  EXPECT_EQ(*windows[0]->content().data_speed, 200.0 / 6.0);
  EXPECT_NE(windows[0]->data_button(), nullptr);
  // A second click on the same cell raises the open window, so the count stays 1.
  click_figure(app.cells()[1].axes->rect().center());
  EXPECT_EQ(plot_windows().size(), 1) << "the open twist is raised, not stacked";

  // The twist of one wing: out of date once the inputs change, fresh again for that very wing.
  ASSERT_NE(windows[0]->wing_notice(), nullptr);
  // Appending "5" turns t into 0.0015. The window stays out of date after that wing is calculated,
  // and is current again only once t is back to 0.001 and recalculated.
  QTest::keyClicks(app.entry("t"), QStringLiteral("5"));
  EXPECT_TRUE(windows[0]->wing_notice()->out_of_date());
  app.calculate();
  EXPECT_TRUE(windows[0]->wing_notice()->out_of_date());  // t = 0.0015: another wing
  app.entry("t")->setText(QStringLiteral("0.001"));
  app.calculate();
  EXPECT_FALSE(windows[0]->wing_notice()->out_of_date());
}

// After two calculations a single click must still give exactly one plot window.
TEST_F(GalerkinAppTest, TwoCalculationsLeaveOneClickConnection) {
  app.calculate();
  app.calculate();
  show_and_layout();
  click_figure(app.cells()[0].axes->rect().center());
  EXPECT_EQ(plot_windows().size(), 1);
}

// Three cells fill a 2 × 2 grid: four axis rects, one of them hidden at the bottom right. Clicking
// it, or the corner at (2, 2) outside every cell, opens nothing.
TEST_F(GalerkinAppTest, AClickOnAHiddenCellOrBetweenCellsDoesNothing) {
  set("graphs", "3");
  app.calculate();
  show_and_layout();
  ASSERT_EQ(app.figure()->axisRects().size(), 4);
  ASSERT_EQ(app.cells().size(), 3u);
  QCPAxisRect* hidden = nullptr;
  for (QCPAxisRect* box : app.figure()->axisRects()) {
    const bool plotted =
        std::any_of(app.cells().begin(), app.cells().end(), [box](const auto& cell) { return cell.axes == box; });
    if (!plotted) hidden = box;
  }
  ASSERT_NE(hidden, nullptr);
  EXPECT_FALSE(hidden->visible());
  EXPECT_GT(hidden->rect().left(), app.cells()[0].axes->rect().right());  // bottom right of the 2 x 2 grid
  EXPECT_GT(hidden->rect().top(), app.cells()[0].axes->rect().bottom());
  click_figure(hidden->rect().center());
  click_figure(QPoint(2, 2));
  EXPECT_TRUE(plot_windows().empty());
}

// show_intro hides the plots and changes the status, but the six computed cells are kept.
TEST_F(GalerkinAppTest, IntroHidesThePlotsAndSaysSo) {
  app.calculate();
  app.show_intro();
  EXPECT_EQ(app.current_view(), GalerkinApp::View::Intro);
  EXPECT_EQ(app.status_text(), QStringLiteral("Reference inputs shown. Use Calculate or Find Divergence Speed."));
  EXPECT_EQ(app.cells().size(), 6u);
}

// A second open_divergence reuses the window. An invalid V_max gives the input-error box with the
// field's message.
TEST_F(GalerkinAppTest, FindDivergenceSpeedOpensOneWindowOrTheInputError) {
  app.show();
  app.open_divergence();
  app.open_divergence();
  EXPECT_EQ(app.findChildren<DivergenceWindow*>(Qt::FindDirectChildrenOnly).size(), 1);
  set("V_max", "-1");
  app.open_divergence();
  ASSERT_EQ(dialogs->boxes.size(), 1u);
  EXPECT_EQ(dialogs->boxes[0].text, QStringLiteral("Parametar V_max [m/s] mora biti pozitivan i konacan."));
}

}  // namespace
}  // namespace quellis
