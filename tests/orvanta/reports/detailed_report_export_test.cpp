// "📄 Izveštaj" of the torsion-box window: the detailed PDF report. Expected
// values are the results of the module's defaults (docs/worked_examples.md, example 1).
#include "orvanta/reports/detailed_report_export.h"

#include <algorithm>
#include <regex>

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "common/ui/dialog_recorder.h"
#include "orvanta/module_frame/module_commands.h"
#include "orvanta/modules/torsion_box_window.h"
#include "orvanta/reports/documents/detailed_report_files.h"
#include "orvanta/reports/report_commands.h"
#include "orvanta/reports/report_environment.h"
#include "tests/orvanta/reports/pdf_probe.h"
#include "tests/text_search.h"

namespace orvanta {
namespace {

// The PDF's text with every run of blanks and line breaks as one blank, so a
// wrapped line reads as one.
std::string flowing_text(const QString& path) {
  return QString::fromStdString(test_support::text(path)).simplified().toStdString();
}

using test_support::contains;

class DetailedReport : public ::testing::Test {
 protected:
  void SetUp() override {
    register_report_commands();
    ASSERT_TRUE(folder_.isValid());
    window_ = new VDivGUI;
  }
  void TearDown() override {
    delete window_.data();
    clear_module_commands();
  }
  void press_report() { window_->command_button("📄 Izveštaj")->click(); }
  QString path(const QString& name) const { return folder_.filePath(name); }

  QTemporaryDir folder_;
  QPointer<VDivGUI> window_;
  ui::ScopedDialogRecorder dialogs_;
  ScopedReportEnvironment environment_{{[] { return QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9)); },
                                        current_view_font_lookup(), detailed_report_font_lookup()}};
};

TEST_F(DetailedReport, DefaultsGiveTheirTablesAndStepsWithoutACalculationShown) {
  window_->command_button("🧹 Obriši")->click();
  QTemporaryDir temp_folder;
  const QByteArray old_tmpdir = qgetenv("TMPDIR");
  qputenv("TMPDIR", temp_folder.path().toUtf8());
  dialogs_->file_answers.push_back(path("izvestaj"));
  press_report();
  qputenv("TMPDIR", old_tmpdir);
  EXPECT_TRUE(QDir(temp_folder.path()).isEmpty());

  ASSERT_EQ(dialogs_->file_requests.size(), 1u);
  EXPECT_EQ(dialogs_->file_requests[0].caption, "Sačuvaj PDF izveštaj");
  EXPECT_EQ(dialogs_->file_requests[0].filter, "PDF fajl (*.pdf)");
  ASSERT_EQ(dialogs_->boxes.size(), 1u);
  EXPECT_EQ(dialogs_->boxes[0].title, "Uspeh");
  EXPECT_EQ(dialogs_->boxes[0].text, "PDF izveštaj je uspešno sačuvan:\n" + path("izvestaj.pdf"));

  const std::string text = flowing_text(path("izvestaj.pdf"));
  EXPECT_TRUE(contains(text, "IZVEŠTAJ O PRORAČUNU BRZINE DIVERGENCIJE KRILA"));
  EXPECT_TRUE(std::regex_search(text, std::regex(R"(Datum generisanja: \d\d\.\d\d\.\d{4}\. \d\d:\d\d:\d\d)")));
  for (const char* row :
       {"S 6.500000 m^2", "l_box/l 0.500000 -", "G 2.769000e+10 N/m^2", "gamma 0.750000 -", "alpha(rad) 0.314159 rad",
        "dC_z/dalpha 4.774648 1/rad", "k 0.060000 1", "1240.000000 1/m", "0.000011613 m", "I 10.918648 1/m^2",
        "Cthetatheta 29450.651800 N * m/rad", "e * l 0.147500 m", "5.607675 kg"}) {
    EXPECT_TRUE(contains(text, row)) << row;
  }
  std::size_t previous = 0;
  for (int step = 1; step <= 19; ++step) {
    const std::size_t at = text.find(QString(" %1) ").arg(step).toStdString(), previous);
    ASSERT_NE(at, std::string::npos) << step;
    previous = at;
  }
  EXPECT_TRUE(contains(text,
                       "Brzina divergencije bez korekcije: V_D = sqrt( 2 * Cthetatheta / (rho * (dC_z/dalpha) "
                       "* S * e * l) ) = 102.487530 [m/s]"));
  EXPECT_TRUE(contains(text, "A(y) = l_box(y) * h(y), l_box(y) = (x2/c - x1/c) * l(y)"));
  EXPECT_TRUE(contains(text, "delta(y) = h(y)/t1 + l_box(y)/t2 + h(y)/t3 + l_box(y)/t4"));
  EXPECT_TRUE(contains(text, "V = 2 * [kh * (t1+t3) + (x2/c - x1/c) * (t2+t4)] * integrall(y)dy = 0.008060 [m^3]"));
  EXPECT_TRUE(contains(text, "Napomena: Ovaj izveštaj je generisan automatski"));
  EXPECT_EQ(test_support::images(path("izvestaj.pdf")), (std::vector<test_support::Image>{{1400, 900}}));
}

const test_support::TextLine& line_starting(const std::vector<test_support::TextLine>& lines,
                                            const std::string& start) {
  const auto found = std::find_if(lines.begin(), lines.end(), [&](const auto& l) { return l.text.starts_with(start); });
  EXPECT_NE(found, lines.end()) << start;
  return *found;
}

// The gap from the bottom of one line's text to the top of the next one's, on one page.
double gap_between(const std::vector<test_support::TextLine>& lines, const std::string& above,
                   const std::string& below) {
  const test_support::TextLine& a = line_starting(lines, above);
  const test_support::TextLine& b = line_starting(lines, below);
  EXPECT_EQ(a.page, b.page) << above << " / " << below;
  return b.top - a.bottom;
}

TEST_F(DetailedReport, TablesGoOnUnderTheirHeaderAndSpacesStandBelowTablesAndTheDrawing) {
  dialogs_->file_answers.push_back(path("izvestaj"));
  press_report();
  const QString file = path("izvestaj.pdf");
  const std::vector<test_support::TextLine> lines = test_support::text_lines(file);

  // Each page a table's rows stand on opens with its header row.
  struct Table {
    const char* first_row;
    const char* last_row;
    const char* header;
  };
  for (const Table& t : {Table{"Površina krila", "Faktor korekcije", "Veličina Oznaka Vrednost Jedinica"},
                         Table{"Napadni ugao u radijanima", "Masa krila", "Veličina Izraz / opis Vrednost Jedinica"},
                         Table{"Gradijent uzgona dC_z/dalpha", "Masa krila m", "Veličina Vrednost Jedinica"}}) {
    for (int page = line_starting(lines, t.first_row).page; page <= line_starting(lines, t.last_row).page; ++page) {
      const QStringList text = QString::fromStdString(test_support::page_text(file, page)).split('\n');
      EXPECT_TRUE(text.contains(QString(t.header))) << t.header << " on page " << page;
    }
  }
  // The last three rows of the final table stay together.
  const int last_page = line_starting(lines, "Masa krila m").page;
  EXPECT_EQ(std::count_if(
                lines.begin(), lines.end(),
                [&](const auto& l) { return l.page == last_page && l.text == "Brzina divergencije sa korekcijom"; }),
            2);

  // 105 mm drawing 6 pt under the paragraph above it and 10 pt above the
  // heading below it; 10 pt under the input and intermediate tables and 12 pt
  // under the final one, each below the last row's 3 pt cell padding.
  const double drawing = 105 * 72 / 25.4;
  EXPECT_GE(gap_between(lines, "geometrijskim veličinama.", "3. Ulazne veličine"), 6 + drawing + 10);
  EXPECT_GE(gap_between(lines, "Faktor korekcije", "4. Međurezultati"), 3 + 10);
  EXPECT_GE(gap_between(lines, "Masa krila", "5. Korak po korak proračun"), 3 + 10);
  EXPECT_GE(gap_between(lines, "Masa krila m", "Napomena:"), 3 + 12);
}

TEST_F(DetailedReport, InvalidInputsAndMissingFontsStopBeforeTheFileDialog) {
  window_->entry("b")->setText("10,0");
  dialogs_->file_answers.push_back(path("a.pdf"));
  press_report();
  {
    ScopedReportEnvironment no_fonts({[] { return QDateTime(); }, current_view_font_lookup(), FontLookup{}});
    window_->entry("b")->setText("10");
    press_report();
  }
  EXPECT_TRUE(dialogs_->file_requests.empty());
  ASSERT_EQ(dialogs_->boxes.size(), 2u);
  for (const ui::RecordedBox& box : dialogs_->boxes) {
    EXPECT_EQ(box.icon, ui::BoxIcon::Critical);
    EXPECT_EQ(box.title, "Greška");
  }
  EXPECT_EQ(dialogs_->boxes[0].text,
            "Nije moguće napraviti PDF izveštaj:\nProveri da li su sve ulazne vrednosti numeričke.");
  EXPECT_EQ(dialogs_->boxes[1].text,
            "Nije moguće napraviti PDF izveštaj:\nNije pronađen odgovarajući Unicode font. Proveri da li postoji "
            "DejaVuSans, Arial ili Calibri u C:\\Windows\\Fonts.");
  EXPECT_FALSE(QFile::exists(path("a.pdf")));
}

TEST_F(DetailedReport, ACancelledFileDialogWritesNothingAndSaysNothing) {
  press_report();
  EXPECT_EQ(dialogs_->file_requests.size(), 1u);
  EXPECT_TRUE(dialogs_->boxes.empty());
  EXPECT_TRUE(QDir(folder_.path()).isEmpty());
}

TEST_F(DetailedReport, ADirectoryAsTargetGivesTheErrorBoxAndNoFile) {
  ASSERT_TRUE(QDir(folder_.path()).mkdir("busy.pdf"));
  dialogs_->file_answers.push_back(path("busy.pdf"));
  press_report();
  ASSERT_EQ(dialogs_->boxes.size(), 1u);
  EXPECT_EQ(dialogs_->boxes[0].title, "Greška");
  EXPECT_TRUE(dialogs_->boxes[0].text.startsWith("Nije moguće napraviti PDF izveštaj:\n"));
  EXPECT_EQ(QDir(folder_.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList({"busy.pdf"}));
}

}  // namespace
}  // namespace orvanta
