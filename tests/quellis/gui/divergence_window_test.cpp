// The divergence window of Quellis: the report and its four plots. Speeds are
// the reference wing's (docs/worked_examples.md, examples 2 and 3).
#include "quellis/gui/divergence_window.h"

#include <gtest/gtest.h>
#include <qcustomplot.h>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include "common/numtext/numtext.h"
#include "common/ui/dialog_recorder.h"
#include "quellis/gui/data_popup.h"
#include "quellis/gui/galerkin_app.h"
#include "quellis/gui/plot_window.h"
#include "quellis/solver/divergence_speed.h"
#include "tests/reference_values.h"

namespace quellis {
namespace {

// Splits the whole report at each newline, so rows can be reached by index; the report's closing
// newline leaves an empty last element.
QStringList report_lines(const DivergenceWindow& window) { return window.report_text().split('\n'); }

// Counts the plot's items that are QCPItemStraightLine, which these tests take as the vertical
// lines marking pole speeds; text and other item kinds are not counted.
int pole_lines(const PlotWindow& window) {
  int count = 0;
  for (int i = 0; i < window.plot()->itemCount(); ++i)
    count += qobject_cast<QCPItemStraightLine*>(window.plot()->item(i)) != nullptr;
  return count;
}

// The recorder records the message boxes and file requests that the windows raise, and the tests
// read them through dialogs->. It is declared before owner, so it is built first and destroyed
// after owner and every window parented to it.
class DivergenceWindowTest : public ::testing::Test {
 protected:
  ui::ScopedDialogRecorder dialogs;
  QWidget owner;
};

// Default wing, speeds up to 100 m/s. The report has a fixed title, the V_D line and a fixed
// closing line. Below the column header there must be six rows for M = 1…6, then a blank line.
TEST_F(DivergenceWindowTest, DefaultsReportTheDivergenceSpeedAndSixConvergenceRows) {
  DivergenceWindow window(&owner, WingParameters{}, 100.0);
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Find Divergence Speed – Quellis"));
  const QString text = window.report_text();
  EXPECT_TRUE(text.startsWith(QStringLiteral("QUELLIS – DIRECT EIGENVALUE SOLUTION\n")));
  EXPECT_TRUE(text.contains(QStringLiteral("\nDIVERGENCE SPEED: V_D = 208.541745 m/s\n")));
  EXPECT_TRUE(text.endsWith(QStringLiteral("no Orvanta empirical correction.\n")));

  const QStringList lines = report_lines(window);
  const qsizetype header = lines.indexOf(QStringLiteral("  M         V_D [m/s]         delta [%]"));
  ASSERT_GE(header, 0);
  for (int m = 1; m <= 6; ++m) {
    // arg(m, 3) right-aligns m in a field three wide, so row 1 must begin with "  1 ", two spaces
    // before the digit.
    EXPECT_TRUE(lines[header + m].startsWith(QStringLiteral("%1 ").arg(m, 3))) << lines[header + m].toStdString();
  }
  // Only the first row's delta column reads "---"; the later rows are not checked here.
  EXPECT_TRUE(lines[header + 1].endsWith(QStringLiteral("---")));
  // A seventh M row, or a missing blank line, makes this fail.
  EXPECT_TRUE(lines[header + 7].isEmpty());
  // With a divergence speed found, every plot button is usable.
  for (QPushButton* button : window.plot_buttons()) EXPECT_TRUE(button->isEnabled());
}

// At 100 m/s the speed range ends below V_D ≈ 208.54 m/s, so the tip-twist curve crosses no pole
// and no pole line is drawn. This plot covers many speeds, so data_speed has no value.
TEST_F(DivergenceWindowTest, TipTwistBelowDivergenceHasNoPoleLine) {
  DivergenceWindow window(&owner, WingParameters{}, 100.0);
  PlotWindow* plot = window.show_theta_curve();
  ASSERT_NE(plot, nullptr);
  EXPECT_EQ(plot->windowTitle(), QStringLiteral("Formal tip twist vs speed (critical poles: gaps)"));
  EXPECT_EQ(plot->content().x_label, QStringLiteral("V [m/s]"));
  EXPECT_EQ(plot->content().y_label, QStringLiteral("theta_tip [deg]"));
  EXPECT_EQ(plot->content().colour, QColor("crimson"));
  EXPECT_FALSE(plot->content().data_speed.has_value());
  EXPECT_EQ(pole_lines(*plot), 0);
}

// A range up to 300 m/s passes V_D once. That gives exactly one pole, within tolerance of the M =
// 4 reference speed, and exactly one straight line.
TEST_F(DivergenceWindowTest, TipTwistThroughDivergenceDrawsOnePoleLine) {
  DivergenceWindow window(&owner, WingParameters{}, 300.0);
  PlotWindow* plot = window.show_theta_curve();
  ASSERT_NE(plot, nullptr);
  ASSERT_EQ(plot->content().pole_speeds.size(), 1u);
  EXPECT_NEAR(plot->content().pole_speeds[0], test_support::galerkin_V_D_M4, test_support::galerkin_V_D_tolerance);
  EXPECT_EQ(pole_lines(*plot), 1);
}

// On the convergence plot x is the basis count M = 1…6, and the first y is the M = 1 reference
// speed. The torsion plot has 201 spanwise points. The mode is normalised to 0 at the root and 1
// at the tip. None of the three raised a box.
TEST_F(DivergenceWindowTest, ConvergenceTorsionAndModePlots) {
  DivergenceWindow window(&owner, WingParameters{}, 100.0);
  PlotWindow* convergence = window.show_convergence();
  ASSERT_NE(convergence, nullptr);
  EXPECT_EQ(convergence->windowTitle(), QStringLiteral("Galerkin convergence"));
  EXPECT_EQ(convergence->content().x, (std::vector<double>{1, 2, 3, 4, 5, 6}));
  EXPECT_NEAR(convergence->content().y[0], test_support::galerkin_V_D[0], test_support::galerkin_V_D_tolerance);
  EXPECT_TRUE(convergence->content().draw_points);

  PlotWindow* torsion = window.show_torsion();
  ASSERT_NE(torsion, nullptr);
  EXPECT_EQ(torsion->windowTitle(), QStringLiteral("Spanwise torsional rigidity GJ(y)"));
  EXPECT_EQ(torsion->content().y_label, QStringLiteral("GJ [N m^2]"));
  ASSERT_EQ(torsion->content().x.size(), 201u);
  // G * k_J * t * Cr^3 at the root of the reference wing.
  EXPECT_NEAR(torsion->content().y.front(), 27.69e9 * 0.011612903225806452 * 0.001 * 0.512, 1e-3);

  PlotWindow* mode = window.show_mode();
  ASSERT_NE(mode, nullptr);
  EXPECT_EQ(mode->windowTitle(), QStringLiteral("Normalized divergence mode"));
  EXPECT_EQ(mode->content().y_label, QStringLiteral("theta_D(y) / theta_D(L) [-]"));
  EXPECT_EQ(mode->content().colour, QColor("darkgreen"));
  EXPECT_NEAR(mode->content().y.front(), 0.0, 1e-15);
  EXPECT_NEAR(mode->content().y.back(), 1.0, 1e-12);
  EXPECT_TRUE(dialogs->boxes.empty());
}

// Opened from the main window, the report and its open plots follow the wing
// the main window confirms; the numbers shown equal a fresh calculation.
TEST_F(DivergenceWindowTest, FollowsTheMainWindowsWingWithItsOpenPlots) {
  // The app is the parent here, not owner, so the divergence window it opens is found as its
  // child.
  GalerkinApp app;
  app.show();
  app.open_divergence();
  DivergenceWindow* window = app.findChild<DivergenceWindow*>();
  ASSERT_NE(window, nullptr);
  PlotWindow* torsion = window->show_torsion();
  ASSERT_NE(torsion, nullptr);
  // A second call gives back the same window pointer instead of a new window.
  EXPECT_EQ(window->show_torsion(), torsion);  // a second press raises it
  EXPECT_TRUE(window->report_text().contains(QStringLiteral("V_D = 208.541745 m/s")));

  // Typing into the entry, without Calculate, marks both the report and its open torsion plot as
  // out of date.
  QTest::keyClicks(app.entry("G_GPa"), QStringLiteral("0"));
  EXPECT_TRUE(window->wing_notice()->out_of_date());
  EXPECT_TRUE(torsion->wing_notice()->out_of_date());
  // The text is replaced and confirmed with calculate. The report must then show V_D as computed
  // afresh for a wing differing only in G, formatted to six decimals.
  app.entry("G_GPa")->setText(QStringLiteral("13.845"));
  app.calculate();
  WingParameters wing;
  wing.G_GPa = 13.845;
  const double fresh = divergence_speed(wing).V_D;
  EXPECT_TRUE(window->report_text().contains(QString::fromStdString("V_D = " + numtext::fixed(fresh, 6) + " m/s")))
      << window->report_text().toStdString();
  EXPECT_FALSE(window->wing_notice()->out_of_date());
  EXPECT_FALSE(torsion->wing_notice()->out_of_date());
  // GJ is proportional to G, so the root value is the earlier product with 13.845e9 in place of
  // 27.69e9, which is exactly half.
  EXPECT_NEAR(torsion->content().y.front(), 13.845e9 * 0.011612903225806452 * 0.001 * 0.512, 1e-3);
  app.open_divergence();
  // Opening again finds the existing window; there is still one direct child.
  EXPECT_EQ(app.findChildren<DivergenceWindow*>(Qt::FindDirectChildrenOnly).size(), 1);
}

// With e = 0 there is no positive eigenvalue. The report says so, its residual is zero and the M =
// 1 row reads "none".
TEST_F(DivergenceWindowTest, NoDivergenceReportsItAndAnswersWithInformationBoxes) {
  WingParameters p;
  p.e = 0.0;
  DivergenceWindow window(&owner, p, 100.0);
  const QString text = window.report_text();
  EXPECT_TRUE(text.contains(QStringLiteral("\nNo positive divergence eigenvalue in the assumed linear model.\n")));
  EXPECT_TRUE(text.contains(QStringLiteral("\nEigen residual = 0.000e+00\n")));
  EXPECT_TRUE(text.contains(QStringLiteral("\n  1              none               ---\n")));

  // Each refused plot returns nullptr and raises one information box, in call order: convergence
  // first, then mode.
  EXPECT_EQ(window.show_convergence(), nullptr);
  EXPECT_EQ(window.show_mode(), nullptr);
  ASSERT_EQ(dialogs->boxes.size(), 2u);
  EXPECT_EQ(dialogs->boxes[0].icon, ui::BoxIcon::Information);
  EXPECT_EQ(dialogs->boxes[0].title, QStringLiteral("Convergence"));
  EXPECT_EQ(dialogs->boxes[0].text, QStringLiteral("No positive divergence eigenvalue."));
  EXPECT_EQ(dialogs->boxes[1].title, QStringLiteral("Critical mode"));
  EXPECT_EQ(dialogs->boxes[1].text, QStringLiteral("No positive critical mode."));

  // The tip-twist and torsion plots do not depend on V_D, so they still open; the curve has no
  // poles.
  PlotWindow* curve = window.show_theta_curve();
  ASSERT_NE(curve, nullptr);
  EXPECT_TRUE(curve->content().pole_speeds.empty());
  EXPECT_NE(window.show_torsion(), nullptr);
}

// L = 0 fails validation. The whole report is then the single error line, and all four plot
// buttons are disabled.
TEST_F(DivergenceWindowTest, CalculationErrorLeavesOneLineAndDisablesThePlots) {
  WingParameters p;
  p.L = 0.0;
  DivergenceWindow window(&owner, p, 100.0);
  EXPECT_EQ(window.report_text(),
            QStringLiteral("CALCULATION ERROR: Parametar Semi-span L [m] mora biti pozitivan.\n"));
  ASSERT_EQ(window.plot_buttons().size(), 4);
  for (QPushButton* button : window.plot_buttons()) EXPECT_FALSE(button->isEnabled());
}

// Every plot of the report offers its plotted numbers, and the CSV holds them
// under the plot's axis labels, without the speed record of a twist plot.
TEST_F(DivergenceWindowTest, EveryPlotExportsItsPlottedDataAsCsv) {
  // Each row pairs a plot opener with its CSV file name and expected header line.
  DivergenceWindow window(&owner, WingParameters{}, 100.0);
  QTemporaryDir dir;
  struct Row {
    // Pointer to a DivergenceWindow member taking no arguments; it is called as
    // (window.*row.open)().
    PlotWindow* (DivergenceWindow::*open)();
    const char* file;
    const char* header;
  };
  const Row rows[] = {
      {&DivergenceWindow::show_theta_curve, "Quellis_tip_twist.csv", "V [m/s],theta_tip [deg]\r\n"},
      {&DivergenceWindow::show_convergence, "Quellis_convergence.csv", "Number of basis functions M,V_D [m/s]\r\n"},
      {&DivergenceWindow::show_torsion, "Quellis_GJ.csv", "y [m],GJ [N m^2]\r\n"},
      {&DivergenceWindow::show_mode, "Quellis_critical_mode.csv", "y [m],theta_D(y) / theta_D(L) [-]\r\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.file);
    // Opens each plot and its data table, then exports it and checks the file's start, line count
    // and the saved-path box.
    PlotWindow* plot = (window.*row.open)();
    ASSERT_NE(plot, nullptr);
    ASSERT_NE(plot->data_button(), nullptr);
    plot->data_button()->click();
    const auto tables = plot->findChildren<DataPopup*>();
    ASSERT_EQ(tables.size(), 1);
    EXPECT_EQ(tables[0]->windowTitle(), QStringLiteral("Data table – ") + plot->content().title);
    // The chosen path is queued before export_csv, so the file request made during the export is
    // answered with a file in the temporary directory.
    dialogs->file_answers.push_back(dir.filePath(row.file));
    tables[0]->export_csv();
    // The suggested path is the bare file name, without a directory.
    EXPECT_EQ(dialogs->file_requests.back().suggested_path, QString::fromLatin1(row.file));
    QFile file(dir.filePath(row.file));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray csv = file.readAll();
    // The file must begin with the fixed three-byte prefix followed at once by the CRLF header.
    EXPECT_TRUE(csv.startsWith(QByteArray("\xEF\xBB\xBF") + row.header)) << csv.left(80).toStdString();
    // There is one CRLF per plotted point plus one for the header. An extra record, such as a
    // twist plot's speed, would add a line and fail here.
    EXPECT_EQ(csv.count("\r\n"), static_cast<qsizetype>(plot->content().x.size()) + 1);
    // The confirmation box names the written file in the platform's separators.
    EXPECT_EQ(dialogs->boxes.back().text, QStringLiteral("Saved to:\n") + QDir::toNativeSeparators(file.fileName()));
  }
}

}  // namespace
}  // namespace quellis
