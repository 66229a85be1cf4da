// The divergence envelope window, opened from the main window: what it plots
// and tabulates, its entries and check boxes, the refused inputs, a wing that
// does not diverge, and the CSV and PNG files it writes.
#include "quellis/gui/divergence_envelope_window.h"

#include <gtest/gtest.h>
#include <qcustomplot.h>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "common/plot/navigation_toolbar.h"
#include "common/ui/dialog_recorder.h"
#include "quellis/gui/galerkin_app.h"
#include "quellis/solver/envelope_fields.h"
#include "quellis/solver/envelope_text.h"

namespace quellis {
namespace {

QCPCurve* curve_named(QCustomPlot* plot, const QString& name) {
  for (int i = 0; i < plot->plottableCount(); ++i) {
    if (plot->plottable(i)->name() == name) return qobject_cast<QCPCurve*>(plot->plottable(i));
  }
  return nullptr;
}

template <typename Item>
std::vector<Item*> items_of(QCustomPlot* plot) {
  std::vector<Item*> found;
  for (int i = 0; i < plot->itemCount(); ++i) {
    if (auto* item = qobject_cast<Item*>(plot->item(i))) found.push_back(item);
  }
  return found;
}

QByteArray read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class DivergenceEnvelopeWindowTest : public ::testing::Test {
 protected:
  DivergenceEnvelopeWindow* open_from_main() {
    for (QPushButton* button : app.findChildren<QPushButton*>()) {
      if (button->text() == QStringLiteral("Divergence Envelope")) button->click();
    }
    const auto windows = app.findChildren<DivergenceEnvelopeWindow*>(Qt::FindDirectChildrenOnly);
    return windows.isEmpty() ? nullptr : windows.back();
  }

  void set(DivergenceEnvelopeWindow* window, const std::string& key, const QString& text) {
    window->entry(key)->setText(text);
  }

  ui::ScopedDialogRecorder dialogs;
  GalerkinApp app;
  QTemporaryDir dir;
};

TEST_F(DivergenceEnvelopeWindowTest, OpensFromTheMainWindowAndPlotsBothSpeedsOverTheAtmosphere) {
  DivergenceEnvelopeWindow* window = open_from_main();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Divergence Envelope – Quellis"));
  ASSERT_TRUE(window->envelope().has_value());
  const DivergenceEnvelope& envelope = *window->envelope();
  ASSERT_EQ(envelope.rows.size(), 21u);

  QCPCurve* eas = curve_named(window->plot(), QStringLiteral("V_D EAS"));
  QCPCurve* tas = curve_named(window->plot(), QStringLiteral("V_D TAS"));
  ASSERT_NE(eas, nullptr);
  ASSERT_NE(tas, nullptr);
  ASSERT_EQ(eas->data()->size(), 21);
  for (int i : {0, 20}) {
    EXPECT_EQ(eas->data()->at(i)->key, envelope.rows[i].air.h);
    EXPECT_EQ(eas->data()->at(i)->value, envelope.rows[i].V_EAS);
    EXPECT_EQ(tas->data()->at(i)->value, envelope.rows[i].V_TAS);
  }
  EXPECT_EQ(eas->data()->at(20)->key, 20000.0);
  EXPECT_EQ(window->plot()->plottableCount(), 2);  // no dive speed line

  // The band where M_D > 0.7 starts at the limit altitude and ends at H, with a line where it starts.
  ASSERT_TRUE(envelope.mach_limit_altitude.has_value());
  const auto bands = items_of<QCPItemRect>(window->plot());
  ASSERT_EQ(bands.size(), 1u);
  EXPECT_EQ(bands[0]->topLeft->coords().x(), *envelope.mach_limit_altitude);
  EXPECT_EQ(bands[0]->bottomRight->coords().x(), 20000.0);
  ASSERT_EQ(items_of<QCPItemStraightLine>(window->plot()).size(), 1u);
  EXPECT_EQ(items_of<QCPItemStraightLine>(window->plot())[0]->point1->coords().x(), *envelope.mach_limit_altitude);

  const QString table = window->table_text();
  EXPECT_TRUE(table.startsWith(QStringLiteral("Divergence envelope – Galerkin, M = 4, Prandtl–Glauert correction\n")));
  EXPECT_TRUE(table.contains(QStringLiteral(" M_D > 0.7\n")));
  EXPECT_TRUE(window->export_button()->isEnabled());
  for (const char* name : {"home", "back", "forward", "pan", "zoom", "save"}) {
    EXPECT_NE(window->toolbar()->findChild<QAction*>(name), nullptr) << name;
  }
  EXPECT_TRUE(dialogs->boxes.empty());
}

TEST_F(DivergenceEnvelopeWindowTest, TakesTheWingFromTheMainWindowsEntries) {
  app.entry("M")->setText("2");
  app.entry("t")->setText("0.002");  // stiffer: M_D > 0.7 from sea level
  DivergenceEnvelopeWindow* window = open_from_main();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->table_text().startsWith(QStringLiteral("Divergence envelope – Galerkin, M = 2,")));
  EXPECT_EQ(window->envelope()->mach_limit_altitude, 0.0);
  EXPECT_TRUE(items_of<QCPItemStraightLine>(window->plot()).empty());  // the band starts at sea level
}

// The envelope shown is always that of the wing the main window confirmed
// last: a change there computes it again (the numbers equal a fresh
// calculation), typing alone marks it out of date, a second press raises it.
TEST_F(DivergenceEnvelopeWindowTest, FollowsTheMainWindowsWingAndSaysWhichItShows) {
  app.show();
  DivergenceEnvelopeWindow* window = open_from_main();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->wing_notice()->wing_text().contains(QStringLiteral("G = 27.69 GPa")));
  QTest::keyClicks(app.entry("G_GPa"), QStringLiteral("0"));  // 27.690
  app.entry("G_GPa")->setText(QStringLiteral("13.845"));
  EXPECT_TRUE(window->wing_notice()->out_of_date());
  app.calculate();  // Enter in a main window field
  EXPECT_FALSE(window->wing_notice()->out_of_date());
  EXPECT_TRUE(window->wing_notice()->wing_text().contains(QStringLiteral("G = 13.845 GPa")));
  WingParameters wing;
  wing.G_GPa = 13.845;
  EnvelopeRequest request;
  request.wing = wing;
  const DivergenceEnvelope fresh = divergence_envelope(request);
  ASSERT_TRUE(window->envelope().has_value());
  EXPECT_EQ(window->envelope()->q_D0, fresh.q_D0);
  EXPECT_EQ(window->envelope()->rows.back().V_TAS, fresh.rows.back().V_TAS);

  EXPECT_EQ(open_from_main(), window);
  EXPECT_EQ(app.findChildren<DivergenceEnvelopeWindow*>(Qt::FindDirectChildrenOnly).size(), 1);
}

// A box changes the model at once: title, table and CSV always say what is shown.
TEST_F(DivergenceEnvelopeWindowTest, TheCheckBoxesComputeAtOnce) {
  DivergenceEnvelopeWindow* window = open_from_main();
  ASSERT_NE(window, nullptr);
  window->exact_box()->setChecked(true);
  EXPECT_TRUE(window->table_text().startsWith(QStringLiteral("Divergence envelope – exact solution, Prandtl")));
  window->incompressible_box()->setChecked(true);
  EXPECT_TRUE(
      window->table_text().startsWith(QStringLiteral("Divergence envelope – exact solution, incompressible\n")));
}

// "Calculate" in the envelope takes the main window's inputs as they stand.
TEST_F(DivergenceEnvelopeWindowTest, ItsCalculateReadsTheMainWindowsInputs) {
  DivergenceEnvelopeWindow* window = open_from_main();
  ASSERT_NE(window, nullptr);
  app.entry("M")->setText(QStringLiteral("2"));
  for (QPushButton* button : window->findChildren<QPushButton*>()) {
    if (button->text() == QStringLiteral("Calculate")) button->click();
  }
  EXPECT_TRUE(window->table_text().startsWith(QStringLiteral("Divergence envelope – Galerkin, M = 2,")));
  app.entry("L")->setText(QStringLiteral("-1"));
  for (QPushButton* button : window->findChildren<QPushButton*>()) {
    if (button->text() == QStringLiteral("Calculate")) button->click();
  }
  ASSERT_EQ(dialogs->boxes.size(), 1u);  // the main window's box
  EXPECT_EQ(dialogs->boxes[0].title, QStringLiteral("Input error"));
  EXPECT_FALSE(window->envelope().has_value());
  EXPECT_FALSE(window->export_button()->isEnabled());
}

TEST_F(DivergenceEnvelopeWindowTest, MainWindowInputErrorOpensNoWindow) {
  app.entry("L")->setText("-1");
  EXPECT_EQ(open_from_main(), nullptr);
  ASSERT_EQ(dialogs->boxes.size(), 1u);
  EXPECT_EQ(dialogs->boxes[0].title, QStringLiteral("Input error"));
}

TEST_F(DivergenceEnvelopeWindowTest, DiveSpeedAddsItsLineAndTheMarginsAndTheBoxesChangeTheModel) {
  DivergenceEnvelopeWindow* window = open_from_main();
  ASSERT_NE(window, nullptr);
  set(window, "V_DD", QStringLiteral("150"));
  set(window, "h_max", QStringLiteral("12000"));
  set(window, "h_step", QStringLiteral("500"));
  window->calculate();
  QCPCurve* dive = curve_named(window->plot(), QStringLiteral("1.2 V_DD = 180.0 m/s EAS"));
  ASSERT_NE(dive, nullptr);
  ASSERT_EQ(dive->data()->size(), 2);
  EXPECT_EQ(dive->data()->at(0)->key, 0.0);
  EXPECT_EQ(dive->data()->at(1)->key, 12000.0);
  EXPECT_EQ(dive->data()->at(1)->value, 180.0);
  EXPECT_EQ(window->envelope()->rows.size(), 25u);
  EXPECT_TRUE(window->table_text().contains(QStringLiteral("margin [-]  notes\n")));
  EXPECT_TRUE(window->table_text().contains(QStringLiteral("M_D > 0.7, margin < 1\n")));

  window->exact_box()->setChecked(true);
  window->incompressible_box()->setChecked(true);
  window->calculate();
  EXPECT_TRUE(
      window->table_text().startsWith(QStringLiteral("Divergence envelope – exact solution, incompressible\n")));
  // Without the correction the equivalent divergence speed is the same at every altitude.
  QCPCurve* eas = curve_named(window->plot(), QStringLiteral("V_D EAS"));
  EXPECT_NEAR(eas->data()->at(24)->value, eas->data()->at(0)->value, 1e-9);
  EXPECT_TRUE(dialogs->boxes.empty());
}

TEST_F(DivergenceEnvelopeWindowTest, RefusedEntriesShowTheErrorAndLeaveNoResultsBehind) {
  DivergenceEnvelopeWindow* window = open_from_main();
  ASSERT_NE(window, nullptr);
  const struct {
    std::string key;
    QString text;
    QString message;
  } cases[] = {
      {"h_max", QStringLiteral("abc"), QStringLiteral("Vrednost polja Highest altitude H [m] nije broj: 'abc'.")},
      {"h_max", QStringLiteral("25000"),
       QStringLiteral("Parametar Highest altitude H [m] mora biti veci od 0 i najvise 20000.")},
      {"h_step", QStringLiteral("0.5"),
       QStringLiteral("Parametar Altitude step [m] je premali: do visine 20000 m daje vise od 2001 visina.")},
      {"V_DD", QStringLiteral("-5"),
       QStringLiteral("Parametar Dive speed V_DD [m/s EAS] mora biti veci od 0 i najvise 1e+13.")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    for (const auto& field : envelope_fields()) set(window, field.key, QString::fromStdString(field.default_text));
    window->calculate();
    ASSERT_TRUE(window->envelope().has_value());
    dialogs->boxes.clear();
    set(window, c.key, c.text);
    window->calculate();
    ASSERT_EQ(dialogs->boxes.size(), 1u);
    EXPECT_EQ(dialogs->boxes[0].icon, ui::BoxIcon::Critical);
    EXPECT_EQ(dialogs->boxes[0].title, QStringLiteral("Input error"));
    EXPECT_EQ(dialogs->boxes[0].text, c.message);
    EXPECT_FALSE(window->envelope().has_value());
    EXPECT_EQ(window->plot()->plottableCount(), 0);
    EXPECT_EQ(window->table_text(), QStringLiteral("INPUT ERROR: ") + c.message);
    EXPECT_FALSE(window->export_button()->isEnabled());
  }
}

TEST_F(DivergenceEnvelopeWindowTest, AWingThatDoesNotDivergeIsSaidSoWithoutABox) {
  WingParameters wing;
  wing.e = -0.1;
  DivergenceEnvelopeWindow window(&app, wing);
  ASSERT_TRUE(window.envelope().has_value());
  EXPECT_FALSE(window.envelope()->diverges());
  EXPECT_EQ(window.table_text(), QString::fromUtf8(no_envelope_text) + QLatin1Char('\n'));
  EXPECT_EQ(window.plot()->plottableCount(), 0);
  const auto notes = items_of<QCPItemText>(window.plot());
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0]->text(), QString::fromUtf8(no_envelope_text));
  EXPECT_FALSE(window.export_button()->isEnabled());
  EXPECT_TRUE(dialogs->boxes.empty());
}

TEST_F(DivergenceEnvelopeWindowTest, ExportsTheTableAsCsvAndTheFigureAsPng) {
  DivergenceEnvelopeWindow* window = open_from_main();
  ASSERT_NE(window, nullptr);
  window->show();
  const QString csv = dir.filePath("envelope");
  dialogs->file_answers.push_back(csv);
  window->export_button()->click();
  ASSERT_EQ(dialogs->file_requests.size(), 1u);
  EXPECT_EQ(dialogs->file_requests[0].suggested_path, QStringLiteral("Quellis_divergence_envelope.csv"));
  const QByteArray bytes = read(csv + ".csv");
  EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBFModel,\"Galerkin, M = 4, Prandtl–Glauert correction\"\r\n"));
  EXPECT_EQ(bytes.count("\r\n"), 3 + 21);  // model, q_D0, labels, one record per altitude
  ASSERT_EQ(dialogs->boxes.size(), 1u);
  EXPECT_EQ(dialogs->boxes[0].title, QStringLiteral("Export"));

  const QString png = dir.filePath("envelope.png");
  dialogs->file_answers.push_back(png);
  window->toolbar()->save_figure();
  EXPECT_EQ(dialogs->file_requests.back().suggested_path, QStringLiteral("Quellis_divergence_envelope.png"));
  EXPECT_FALSE(QImage(png).isNull());
  ASSERT_EQ(dialogs->boxes.size(), 2u);  // the figure too says where it was saved
  EXPECT_EQ(dialogs->boxes[1].title, QStringLiteral("Export"));
}

TEST_F(DivergenceEnvelopeWindowTest, FailedCsvExportNamesTheFileAndLeavesNothing) {
  DivergenceEnvelopeWindow* window = open_from_main();
  ASSERT_NE(window, nullptr);
  const QString path = dir.filePath("missing/envelope.csv");
  dialogs->file_answers.push_back(path);
  window->export_csv();
  ASSERT_EQ(dialogs->boxes.size(), 1u);
  EXPECT_EQ(dialogs->boxes[0].icon, ui::BoxIcon::Critical);
  EXPECT_EQ(dialogs->boxes[0].title, QStringLiteral("Export error"));
  EXPECT_TRUE(dialogs->boxes[0].text.contains(path));
  EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

}  // namespace
}  // namespace quellis
