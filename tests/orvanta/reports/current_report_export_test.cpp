// The current-view report from the real module windows: the dialog, the TXT
// and PDF files and every box on the way. Expected numbers are the modules'
// default results (docs/worked_examples.md, examples 1 and 7, and the solid
// NACA module's defaults).
#include "orvanta/reports/current_report_export.h"

#include <regex>

#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "common/ui/dialog_recorder.h"
#include "orvanta/module_frame/module_commands.h"
#include "orvanta/modules/full_naca_window.h"
#include "orvanta/modules/naca_box_window.h"
#include "orvanta/modules/solid_rect_window.h"
#include "orvanta/modules/torsion_box_window.h"
#include "orvanta/reports/documents/current_view_files.h"
#include "orvanta/reports/documents/pdf_report_writer.h"
#include "orvanta/reports/report_commands.h"
#include "orvanta/reports/report_environment.h"
#include "tests/orvanta/reports/pdf_probe.h"
#include "tests/text_search.h"

namespace orvanta {
namespace {

const QDateTime fixed_time(QDate(2026, 3, 5), QTime(14, 7, 9));

ModuleWindow* open_window(ModelKind kind) {
  switch (kind) {
    case ModelKind::TorsionBox: return new VDivGUI;
    case ModelKind::SolidRect: return new VDivSolidRectGUI;
    case ModelKind::FullNaca: return new VDivAirfoilGUI;
    case ModelKind::NacaBox: return new VDivAirfoilBoxGUI;
  }
  return nullptr;
}

QWidget* report_dialog() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->windowTitle() == "Report trenutnog prikaza" && w->isVisible()) return w;
  }
  return nullptr;
}

QPushButton* dialog_button(const QString& text) {
  QWidget* dialog = report_dialog();
  if (!dialog) return nullptr;
  for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
    if (button->text() == text) return button;
  }
  return nullptr;
}

using test_support::contains;

class CurrentReport : public ::testing::Test {
 protected:
  void SetUp() override {
    register_report_commands();
    ASSERT_TRUE(folder_.isValid());
  }
  void TearDown() override {
    delete window_.data();
    clear_module_commands();
  }

  ModuleWindow& open(ModelKind kind) {
    window_ = open_window(kind);
    return *window_;
  }
  void press(const QString& text) {
    QPushButton* button = window_->command_button(text);
    ASSERT_NE(button, nullptr) << text.toStdString();
    ASSERT_TRUE(button->isEnabled()) << text.toStdString();
    button->click();
  }
  // Opens the dialog, answers its file dialog with `answer` and presses `button`.
  void save_from_dialog(const QString& button, const QString& answer) {
    press("📄 Report prikaza");
    QPushButton* save = dialog_button(button);
    ASSERT_NE(save, nullptr) << button.toStdString();
    dialogs_->file_answers.push_back(answer);
    save->click();
  }
  QString path(const QString& name) const { return folder_.filePath(name); }

  QTemporaryDir folder_;
  QPointer<ModuleWindow> window_;
  ui::ScopedDialogRecorder dialogs_;
  ScopedReportEnvironment environment_{
      {[] { return fixed_time; }, current_view_font_lookup(), detailed_report_font_lookup()}};
};

TEST_F(CurrentReport, BothReportCommandsAreEnabledInEveryModule) {
  for (ModelKind kind : all_model_kinds) {
    ModuleWindow& window = open(kind);
    EXPECT_TRUE(window.command_button("📄 Report prikaza")->isEnabled());
    EXPECT_TRUE(window.command_button("📄 Izveštaj")->isEnabled());
    delete window_.data();
  }
}

TEST_F(CurrentReport, DialogIsAModalWindowWithThreeButtons) {
  open(ModelKind::SolidRect);
  press("📄 Report prikaza");
  QWidget* dialog = report_dialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->size(), QSize(520, 250));
  EXPECT_EQ(dialog->minimumSize(), QSize(520, 250));
  EXPECT_NE(dialog->windowModality(), Qt::NonModal);
  EXPECT_NE(dialog_button("Sačuvaj TXT"), nullptr);
  EXPECT_NE(dialog_button("Sačuvaj PDF"), nullptr);
  dialog_button("Zatvori")->click();
  EXPECT_EQ(report_dialog(), nullptr);
  EXPECT_TRUE(dialogs_->boxes.empty());
}

TEST_F(CurrentReport, TxtOfTheGraphicsViewIsTheHeaderAndTheLineUnderTheDrawing) {
  open(ModelKind::SolidRect);
  press("📐 Grafika");
  save_from_dialog("Sačuvaj TXT", path("prikaz"));
  ASSERT_EQ(dialogs_->file_requests.size(), 1u);
  EXPECT_EQ(dialogs_->file_requests[0].caption, "Sačuvaj trenutni prikaz kao TXT");
  EXPECT_EQ(dialogs_->file_requests[0].filter, "Tekstualni fajl (*.txt)");
  QFile file(path("prikaz.txt"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll().toStdString(),
            "REPORT TRENUTNOG PRIKAZA\n"
            "Generisano: 05.03.2026. 14:07:09\n" +
                std::string(80, '=') + "\n\nV_D sa korekcijom = 657.876 m/s (2368.4 km/h)\n");
  ASSERT_EQ(dialogs_->boxes.size(), 1u);
  EXPECT_EQ(dialogs_->boxes[0].icon, ui::BoxIcon::Information);
  EXPECT_EQ(dialogs_->boxes[0].title, "Report prikaza");
  EXPECT_EQ(dialogs_->boxes[0].text, "TXT report je sačuvan:\n" + path("prikaz.txt"));
  EXPECT_EQ(report_dialog(), nullptr);
}

TEST_F(CurrentReport, AfterClearingBothExportsWarnAndAskForNoFile) {
  open(ModelKind::TorsionBox);
  press("🧹 Obriši");
  save_from_dialog("Sačuvaj TXT", path("a"));
  save_from_dialog("Sačuvaj PDF", path("b"));
  EXPECT_TRUE(dialogs_->file_requests.empty());
  ASSERT_EQ(dialogs_->boxes.size(), 2u);
  EXPECT_EQ(dialogs_->boxes[0].icon, ui::BoxIcon::Warning);
  EXPECT_EQ(dialogs_->boxes[0].title, "Report prikaza");
  EXPECT_EQ(dialogs_->boxes[0].text,
            "Nema tekstualnog sadržaja za eksport.\nAko je prikazana samo grafika, prvo pokreni proračun ili INFO.");
  EXPECT_EQ(dialogs_->boxes[1].text, "Nema tekstualnog sadržaja za eksport.\nPrvo pokreni Izračunaj ili INFO.");
  EXPECT_EQ(report_dialog(), nullptr);
}

TEST_F(CurrentReport, UnwritableTargetsShowTheErrorAndLeaveNoFile) {
  open(ModelKind::TorsionBox);
  ASSERT_TRUE(QDir(folder_.path()).mkdir("target.txt"));
  ASSERT_TRUE(QDir(folder_.path()).mkdir("target.pdf"));
  save_from_dialog("Sačuvaj TXT", path("target.txt"));
  ASSERT_EQ(dialogs_->boxes.size(), 1u);
  EXPECT_EQ(dialogs_->boxes[0].icon, ui::BoxIcon::Critical);
  EXPECT_EQ(dialogs_->boxes[0].title, "Greška");
  EXPECT_TRUE(dialogs_->boxes[0].text.startsWith("Nije moguće sačuvati TXT report:\n"));
  // The dialog stays open for another try.
  ASSERT_NE(report_dialog(), nullptr);
  dialog_button("Zatvori")->click();

  save_from_dialog("Sačuvaj PDF", path("target.pdf"));
  ASSERT_EQ(dialogs_->boxes.size(), 2u);
  EXPECT_EQ(dialogs_->boxes[1].icon, ui::BoxIcon::Critical);
  EXPECT_EQ(dialogs_->boxes[1].title, "Report prikaza");
  EXPECT_TRUE(dialogs_->boxes[1].text.startsWith("Nije moguće napraviti PDF report:\n"));
  EXPECT_EQ(QDir(folder_.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
            QStringList({"target.pdf", "target.txt"}));
}

TEST_F(CurrentReport, WithoutAFontForTheSerbianLettersNoPdfIsWritten) {
  ScopedReportEnvironment no_fonts({[] { return fixed_time; }, FontLookup{}, detailed_report_font_lookup()});
  open(ModelKind::SolidRect);
  dialogs_->file_answers.push_back(path("r.pdf"));
  press("📄 Izveštaj");
  ASSERT_EQ(dialogs_->boxes.size(), 1u);
  EXPECT_EQ(dialogs_->boxes[0].text,
            "Nije moguće napraviti PDF report:\n" + QString::fromUtf8(no_serbian_font_message));
  EXPECT_FALSE(QFile::exists(path("r.pdf")));
}

struct ModulePdf {
  ModelKind kind;
  std::string module_name;
  std::string input_row;  // a row of the input table, as a pattern
  std::string formula;    // a line of the results page
  std::string serbian;    // a line with Serbian letters
};

TEST_F(CurrentReport, EachModuleWritesItsPdfFromMemoryOnly) {
  const std::vector<ModulePdf> cases = {
      {ModelKind::TorsionBox, "Tankozidna torziona kutija", R"(Prednja ramenjača\s+x1/c \[-\]\s+0\.15)",
       "V_D sa korekcijom = 118.342 [m/s]", "1) Zadate ulazne veličine"},
      {ModelKind::SolidRect, "Puni pravougaoni presek", R"(Modul smicanja\s+G \[N/m\^2\]\s+2\.769000e\+10)",
       "V_D sa korekcijom = 657.876 m/s = 2368.355 km/h", "Karakteristični presek"},
      {ModelKind::FullNaca, "Puni aeroprofil NACA 4/5", R"(NACA oznaka\s+--\s+2412)",
       "V_D sa korekcijom = 540.626 m/s = 1946.254 km/h", "Ulazne veličine"},
      {ModelKind::NacaBox, "Torziona kutija u NACA aeroprofilu", R"(Gustina materijala\s+rho_m \[kg/m\^3\]\s+2700)",
       "V_D sa korekcijom = 109.971 m/s = 395.896 km/h", "Prednja ramenjača x1/c = 0.1500; zadnja ramenjača"},
  };
  QTemporaryDir temp_folder;
  const QByteArray old_tmpdir = qgetenv("TMPDIR");
  qputenv("TMPDIR", temp_folder.path().toUtf8());
  for (const ModulePdf& c : cases) {
    SCOPED_TRACE(c.module_name);
    open(c.kind);
    press("🧮 Izračunaj");
    const QString file = path(QString::fromStdString(std::string(model_cli_name(c.kind))) + ".pdf");
    if (c.kind == ModelKind::TorsionBox) {
      save_from_dialog("Sačuvaj PDF", file);
    } else {
      dialogs_->file_answers.push_back(file);
      press("📄 Izveštaj");
    }
    ASSERT_FALSE(dialogs_->boxes.empty());
    EXPECT_EQ(dialogs_->boxes.back().text, "PDF report je sačuvan:\n" + file);
    EXPECT_EQ(dialogs_->file_requests.back().caption, "Sačuvaj trenutni prikaz kao PDF");
    EXPECT_EQ(dialogs_->file_requests.back().filter, "PDF fajl (*.pdf)");  // Serbian, as the detailed report's
    const std::string text = test_support::text(file);
    EXPECT_TRUE(contains(text, "Proračun Brzine Divergencije"));
    EXPECT_TRUE(contains(text, c.module_name));
    EXPECT_TRUE(contains(text, "Generisano: 05.03.2026. 14:07:09"));
    EXPECT_TRUE(std::regex_search(text, std::regex(c.input_row))) << c.input_row;
    EXPECT_TRUE(contains(text, c.formula)) << c.formula;
    EXPECT_TRUE(contains(text, c.serbian)) << c.serbian;
    EXPECT_TRUE(contains(test_support::info(file), "(A4)"));
    EXPECT_EQ(test_support::images(file), (std::vector<test_support::Image>{{1500, 900}}));
    EXPECT_EQ(test_support::image_pages(file), std::vector<int>{test_support::page_of_line(file, "Grafički prikaz")});
    delete window_.data();
  }
  qputenv("TMPDIR", old_tmpdir);
  EXPECT_TRUE(QDir(temp_folder.path()).isEmpty());
}

// Blanks collapsed to one, so a line the PDF wraps still reads the same.
std::string collapsed(const QString& text) { return text.simplified().toStdString(); }

// The lines of the report text that `pdf_text` lacks or holds out of order.
std::vector<std::string> lines_missing_in_order(const QString& report_text, const std::string& pdf_text) {
  const std::string pdf = collapsed(QString::fromStdString(pdf_text));
  std::vector<std::string> missing;
  std::size_t from = 0;
  for (const QString& line : report_text.split('\n')) {
    const std::string wanted = collapsed(line);
    // A table's rule of hyphens is the PDF table's grid.
    if (wanted.find_first_not_of('-') == std::string::npos) continue;
    const std::size_t at = pdf.find(wanted, from);
    if (at == std::string::npos) {
      missing.push_back(wanted);
    } else {
      from = at + wanted.size();
    }
  }
  return missing;
}

TEST_F(CurrentReport, EveryLineOfTheReportTextIsInThePdfInOrder) {
  for (ModelKind kind : all_model_kinds) {
    for (const QString view : {"🧮 Izračunaj", "ℹ️ INFO", "📐 Grafika"}) {
      const std::string name = std::string(model_cli_name(kind)) + " " + view.toStdString();
      SCOPED_TRACE(name);
      open(kind);
      press(view);
      const QString stem =
          path(QString::fromStdString(std::string(model_cli_name(kind))) + QString::number(view.size()));
      save_from_dialog("Sačuvaj TXT", stem + ".txt");
      save_from_dialog("Sačuvaj PDF", stem + ".pdf");
      QFile txt(stem + ".txt");
      ASSERT_TRUE(txt.open(QIODevice::ReadOnly));
      // The TXT's own header (title, time, rule) is not part of the report text.
      const QString report_text = QString::fromUtf8(txt.readAll()).section('\n', 3);
      EXPECT_EQ(lines_missing_in_order(report_text, test_support::text(stem + ".pdf")), std::vector<std::string>{});
      delete window_.data();
    }
  }
}

// Ā is the precomposed letter, whole in every font; a combining macron after
// A stands apart from it in the PDF. Areas at unit chord of 2412 (docs/validation.md,
// section (d), gives 0.082277 for the contour).
TEST_F(CurrentReport, TheBarredAIsOneLetterInTheNacaTxtAndPdf) {
  struct Case {
    ModelKind kind;
    const char* line;
  };
  for (const Case& c :
       {Case{ModelKind::FullNaca, "\u0100 = 0.08227685"}, Case{ModelKind::NacaBox, "\u0100_cell = 0.05466026"}}) {
    SCOPED_TRACE(c.line);
    open(c.kind);
    press("🧮 Izračunaj");
    const QString stem = path(QString::fromStdString(std::string(model_cli_name(c.kind))));
    save_from_dialog("Sačuvaj TXT", stem + ".txt");
    save_from_dialog("Sačuvaj PDF", stem + ".pdf");
    QFile txt(stem + ".txt");
    ASSERT_TRUE(txt.open(QIODevice::ReadOnly));
    for (const std::string& text : {txt.readAll().toStdString(), test_support::text(stem + ".pdf")}) {
      EXPECT_TRUE(contains(text, c.line));
      EXPECT_FALSE(contains(text, "A\u0304"));
    }
    delete window_.data();
  }
}

TEST_F(CurrentReport, InvalidEntriesStillGiveThePdfWithTheReasonForTheMissingDrawing) {
  open(ModelKind::NacaBox);
  window_->entry("t2")->setText("0,001");
  dialogs_->file_answers.push_back(path("info.pdf"));
  press("📄 Izveštaj");
  ASSERT_EQ(dialogs_->boxes.size(), 1u);
  EXPECT_EQ(dialogs_->boxes[0].title, "Report prikaza");
  const std::string text = test_support::text(path("info.pdf"));
  EXPECT_TRUE(contains(text, "Grafički prikaz nije mogao biti generisan: Proveri da li su sve ulazne vrednosti"));
  EXPECT_FALSE(std::regex_search(text, std::regex(R"(Gustina vazduha\s+rho \[kg/m\^3\])")));
  EXPECT_TRUE(test_support::images(path("info.pdf")).empty());
}

TEST_F(CurrentReport, TextsReachThePdfAsTyped) {
  ReportDocument doc;
  doc.margins_mm = {15, 16, 15, 16};
  doc.paragraph("<b>x</b> & y &amp; z", {});
  doc.blocks.emplace_back(ReportTable{{{"<i>a</i>", "b & c"}}, {.column_widths_mm = {40, 40}}});
  const auto fonts = find_pdf_fonts(current_view_font_lookup());
  ASSERT_TRUE(fonts);
  ASSERT_FALSE(write_pdf_report(doc, *fonts, path("markup.pdf")));
  const std::string text = test_support::text(path("markup.pdf"));
  EXPECT_TRUE(contains(text, "<b>x</b> & y &amp; z")) << text;
  EXPECT_TRUE(std::regex_search(text, std::regex(R"(<i>a</i>\s+b & c)"))) << text;
}

}  // namespace
}  // namespace orvanta
