// Quellis' result windows: the data table, its CSV export, the plot window,
// help and logo. Sizes and texts are the windows' own (docs/guide.md, "Plot
// window and data table", "Help window"); the data is made up here.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>
#include <qcustomplot.h>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>

#include "common/plot/navigation_toolbar.h"
#include "common/ui/dialog_recorder.h"
#include "quellis/gui/data_popup.h"
#include "quellis/gui/help_window.h"
#include "quellis/gui/logo_popup.h"
#include "quellis/gui/plot_window.h"
#include "quellis/gui/twist_csv.h"

namespace quellis {
namespace {

class ResultWindowsTest : public ::testing::Test {
 protected:
  QByteArray read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  ui::ScopedDialogRecorder dialogs;
  QWidget owner;
  QTemporaryDir dir;
  std::vector<double> x{0.0, 2.5, 5.0};
  std::vector<double> y{0.0, 1.5, std::nan("")};
};

TEST_F(ResultWindowsTest, DataTableShowsTheNumbersAndADashWhereThereIsNone) {
  DataPopup table(&owner, x, y, 100.0);
  EXPECT_EQ(table.windowTitle(), QStringLiteral("Data table – V = 100.00 m/s"));
  const QStringList lines = table.table_text().split('\n');
  EXPECT_EQ(lines.front(), QStringLiteral("          y [m]        theta [deg]"));
  EXPECT_TRUE(lines.contains(QStringLiteral("       5.000000                  —"))) << table.table_text().toStdString();
}

TEST_F(ResultWindowsTest, CsvExportWritesTheFileAndSaysWhere) {
  DataPopup table(&owner, x, y, 100.0);
  const QString path = dir.filePath("twist.csv");
  dialogs->file_answers.push_back(path);
  table.export_csv();
  EXPECT_EQ(read(path), QByteArray::fromStdString(twist_csv_text(100.0, x, y, "y [m]", "theta [deg]")));
  EXPECT_TRUE(read(path).startsWith("\xEF\xBB\xBFSpeed [m/s],100.0\r\n"));
  EXPECT_EQ(dialogs->file_captions, std::vector<QString>{QStringLiteral("Export CSV")});
  ASSERT_EQ(dialogs->boxes.size(), 1u);
  EXPECT_EQ(dialogs->boxes[0].icon, ui::BoxIcon::Information);
  EXPECT_EQ(dialogs->boxes[0].title, QStringLiteral("Export"));
  EXPECT_EQ(dialogs->boxes[0].text, QStringLiteral("Saved to:\n") + QDir::toNativeSeparators(path));
}

TEST_F(ResultWindowsTest, CsvExportAddsTheExtensionAndReplacesAnExistingFile) {
  DataPopup table(&owner, x, y, 100.0);
  const QString path = dir.filePath("twist.csv");
  QFile old(path);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("old contents that are longer than nothing");
  old.close();
  dialogs->file_answers.push_back(dir.filePath("twist"));
  table.export_csv();
  ASSERT_EQ(dialogs->file_requests.size(), 1u);
  EXPECT_EQ(dialogs->file_requests[0].default_suffix, "csv");
  EXPECT_TRUE(read(path).startsWith("\xEF\xBB\xBFSpeed [m/s]"));
}

TEST_F(ResultWindowsTest, CancelledCsvExportDoesNothing) {
  DataPopup table(&owner, x, y, 100.0);
  table.export_csv();
  EXPECT_TRUE(dialogs->boxes.empty());
  EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(ResultWindowsTest, FailedCsvExportShowsTheErrorAndLeavesNoFile) {
  DataPopup table(&owner, x, y, 100.0);
  const QString missing_dir_path = dir.filePath("missing/twist.csv");
  ASSERT_TRUE(QDir(dir.path()).mkdir("taken.csv"));
  for (const QString& path : {missing_dir_path, dir.filePath("taken.csv")}) {
    dialogs->boxes.clear();
    dialogs->file_answers.push_back(path);
    table.export_csv();
    ASSERT_EQ(dialogs->boxes.size(), 1u) << path.toStdString();
    EXPECT_EQ(dialogs->boxes[0].icon, ui::BoxIcon::Critical);
    EXPECT_EQ(dialogs->boxes[0].title, QStringLiteral("Export error"));
    EXPECT_FALSE(dialogs->boxes[0].text.isEmpty());
  }
  EXPECT_FALSE(QFile::exists(missing_dir_path));
  EXPECT_TRUE(QFileInfo(dir.filePath("taken.csv")).isDir());
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{QStringLiteral("taken.csv")});
}

TEST_F(ResultWindowsTest, PlotWindowDrawsTheLineWithGapsPolesAndToolbar) {
  PlotContent content;
  content.x = {0.0, 1.0, std::nan(""), 2.0, 3.0};
  content.y = {1.0, 2.0, std::nan(""), -2.0, -1.0};
  content.title = QStringLiteral("Formal tip twist vs speed (critical poles: gaps)");
  content.x_label = QStringLiteral("V [m/s]");
  content.y_label = QStringLiteral("theta_tip [deg]");
  content.pole_speeds = {1.5};
  PlotWindow window(&owner, content);
  EXPECT_EQ(window.windowTitle(), content.title);
  EXPECT_EQ(window.size(), QSize(760, 540));
  EXPECT_EQ(window.minimumSize(), QSize(520, 420));
  ASSERT_EQ(window.plot()->plottableCount(), 1);
  auto* curve = qobject_cast<QCPCurve*>(window.plot()->plottable(0));
  ASSERT_NE(curve, nullptr);
  EXPECT_EQ(curve->data()->size(), 5);
  EXPECT_TRUE(std::isnan(curve->data()->at(2)->value));
  EXPECT_EQ(curve->pen().color(), QColor("royalblue"));
  EXPECT_EQ(curve->scatterStyle().shape(), QCPScatterStyle::ssNone);
  ASSERT_EQ(window.plot()->itemCount(), 1);
  auto* pole = qobject_cast<QCPItemStraightLine*>(window.plot()->item(0));
  ASSERT_NE(pole, nullptr);
  EXPECT_EQ(pole->point1->coords().x(), 1.5);
  EXPECT_EQ(pole->pen().style(), Qt::DashLine);
  EXPECT_EQ(window.plot()->axisRect()->axis(QCPAxis::atBottom)->label(), content.x_label);
  ASSERT_NE(window.toolbar(), nullptr);
  for (const char* name : {"home", "back", "forward", "pan", "zoom", "save"}) {
    EXPECT_NE(window.toolbar()->findChild<QAction*>(name), nullptr) << name;
  }
}

TEST_F(ResultWindowsTest, PlotWindowWithADataSpeedOpensItsDataTable) {
  PlotContent content;
  content.x = x;
  content.y = y;
  content.title = QStringLiteral("Wing twist – V = 100.00 m/s | ISPOD V_D");
  content.x_label = QStringLiteral("y [m]");
  content.y_label = QStringLiteral("theta [deg]");
  content.data_speed = 100.0;
  content.draw_points = true;
  PlotWindow window(&owner, content);
  ASSERT_NE(window.data_button(), nullptr);
  EXPECT_EQ(window.data_button()->text(), QStringLiteral("Data / CSV"));
  auto* curve = qobject_cast<QCPCurve*>(window.plot()->plottable(0));
  EXPECT_EQ(curve->scatterStyle().shape(), QCPScatterStyle::ssCircle);
  window.data_button()->click();
  const auto tables = window.findChildren<DataPopup*>();
  ASSERT_EQ(tables.size(), 1);
  EXPECT_EQ(tables[0]->windowTitle(), QStringLiteral("Data table – V = 100.00 m/s"));
}

// The platform's order of a dialog's buttons, the same in every window.
TEST_F(ResultWindowsTest, EveryWindowPutsCloseWhereThePlatformPutsIt) {
  PlotContent content;
  content.x = x;
  content.y = y;
  content.data_speed = 100.0;
  PlotWindow plot(&owner, content);
  DataPopup table(&owner, x, y, 100.0);
  plot.show();
  table.show();
  const auto close_is_last = [](QWidget* window) {
    QList<QPushButton*> buttons = window->findChildren<QPushButton*>();
    std::sort(buttons.begin(), buttons.end(), [](QPushButton* a, QPushButton* b) { return a->x() < b->x(); });
    return !buttons.isEmpty() && buttons.back()->text() == QStringLiteral("Close");
  };
  EXPECT_EQ(close_is_last(&plot), close_is_last(&table));
}

TEST_F(ResultWindowsTest, HelpWindowHoldsTheNotationWithAlignedSymbols) {
  HelpWindow help(&owner);
  EXPECT_EQ(help.windowTitle(), QStringLiteral("Help – Quellis"));
  EXPECT_EQ(help.size(), QSize(760, 620));
  const QString text = help.text();
  EXPECT_TRUE(text.endsWith(QStringLiteral("ne stabilna fizicka deformacija.\n")));
  const QStringList lines = text.split('\n');
  ASSERT_EQ(lines.size(), 35);  // 34 lines and the final line break
  EXPECT_EQ(lines.front(), QStringLiteral("OZNACENJA I JEDINICE"));
  EXPECT_TRUE(lines.contains(QStringLiteral("L             – poluraspon krila [m]")));
  EXPECT_TRUE(lines.contains(QStringLiteral("graphs        – broj grafika za odvojene brzine (1–16)")));
  for (int i : {1, 17, 23, 28, 31}) EXPECT_TRUE(lines[i].isEmpty()) << i;
}

TEST_F(ResultWindowsTest, LogoIsStretchedToTheWindowLessTenPixels) {
  QImage image(40, 20, QImage::Format_RGB32);
  image.fill(Qt::red);
  const QString path = dir.filePath("logo.png");
  ASSERT_TRUE(image.save(path));
  LogoPopup popup(&owner, path);
  EXPECT_EQ(popup.windowTitle(), QStringLiteral("Logo – enlarged"));
  popup.show();
  popup.resize(300, 120);
  QCoreApplication::processEvents();
  const QSize label = popup.image_label()->size();
  EXPECT_EQ(popup.image_label()->pixmap().size(), QSize(label.width() - 10, label.height() - 10));
}

}  // namespace
}  // namespace quellis
