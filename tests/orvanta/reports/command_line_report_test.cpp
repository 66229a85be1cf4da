// The command line writes the same reports as the window: `wingdiv section`
// with --txt, --pdf and --detailed-pdf against the window's exports of the
// same inputs. Only the timestamp lines may differ.
#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include "common/ui/dialog_recorder.h"
#include "orvanta/module_frame/module_commands.h"
#include "orvanta/modules/torsion_box_window.h"
#include "orvanta/reports/report_commands.h"
#include "tests/orvanta/reports/pdf_probe.h"

namespace orvanta {
namespace {

// The lines of a text without those that begin with `stamp`.
QStringList without_stamp(const QString& text, const QString& stamp) {
  QStringList lines = text.split('\n');
  lines.removeIf([&](const QString& line) { return line.startsWith(stamp); });
  return lines;
}

QString file_text(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString pdf_text(const QString& path) { return QString::fromStdString(test_support::text(path)); }

class CommandLineReport : public ::testing::Test {
 protected:
  void SetUp() override {
    register_report_commands();
    window_ = new VDivGUI;
    window_->set_field_text("b", "12");
    window_->set_field_text("aircraft_class", "Lovački avion");
  }
  void TearDown() override {
    delete window_.data();
    clear_module_commands();
  }
  QString path(const QString& name) const { return folder_.filePath(name); }
  void press(const QString& text) { window_->command_button(text)->click(); }
  void save_from_dialog(const QString& button, const QString& file) {
    press("📄 Report prikaza");
    dialogs_->file_answers.push_back(file);
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->windowTitle() != "Report trenutnog prikaza" || !w->isVisible()) continue;
      for (QPushButton* b : w->findChildren<QPushButton*>()) {
        if (b->text() == button) b->click();
      }
    }
  }
  // `wingdiv section torsion_box` with the window's inputs and `options`.
  int run_wingdiv(const QStringList& options) {
    QProcess process;
    process.start(WINGDIV_EXE, QStringList{"section", "torsion_box", "b=12", "--class", "Lovački avion"} + options);
    process.waitForFinished(60000);
    return process.exitCode();
  }

  QTemporaryDir folder_;
  QPointer<VDivGUI> window_;
  ui::ScopedDialogRecorder dialogs_;
};

TEST_F(CommandLineReport, TxtAndPdfAreTheWindowsAfterACalculation) {
  press("🧮 Izračunaj");
  save_from_dialog("Sačuvaj TXT", path("window.txt"));
  save_from_dialog("Sačuvaj PDF", path("window.pdf"));
  ASSERT_EQ(run_wingdiv({"--txt", path("cli.txt"), "--pdf", path("cli.pdf")}), 0);
  const QStringList txt = without_stamp(file_text(path("window.txt")), "Generisano: ");
  EXPECT_GT(txt.size(), 100);
  EXPECT_EQ(txt, without_stamp(file_text(path("cli.txt")), "Generisano: "));
  const QStringList pdf = without_stamp(pdf_text(path("window.pdf")), "Generisano: ");
  EXPECT_TRUE(pdf.contains("Klasa aviona / letelice -- Lovački avion"));
  EXPECT_EQ(pdf, without_stamp(pdf_text(path("cli.pdf")), "Generisano: "));
}

TEST_F(CommandLineReport, DetailedPdfIsTheWindowsReport) {
  dialogs_->file_answers.push_back(path("window.pdf"));
  press("📄 Izveštaj");
  ASSERT_EQ(run_wingdiv({"--detailed-pdf", path("cli.pdf")}), 0);
  const QStringList window = without_stamp(pdf_text(path("window.pdf")), "Datum generisanja: ");
  EXPECT_TRUE(window.contains("Raspon krila b 12.000000 m"));
  EXPECT_EQ(window, without_stamp(pdf_text(path("cli.pdf")), "Datum generisanja: "));
}

}  // namespace
}  // namespace orvanta
