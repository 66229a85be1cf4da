// Quellis in English and in Serbian: the texts of the main window, the
// divergence report and the envelope window hold no word of the other
// language (proper names, units and symbols aside).
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextEdit>

#include "common/language/language.h"
#include "common/ui/dialog_recorder.h"
#include "quellis/gui/divergence_envelope_window.h"
#include "quellis/gui/divergence_window.h"
#include "quellis/gui/galerkin_app.h"
#include "quellis/gui/language_setting.h"

namespace quellis {
namespace {

// Every text a user reads in a window and its children, but the language
// entry: it names the languages by their own names.
QStringList visible_texts(const QWidget* window) {
  QStringList texts{window->windowTitle()};
  for (const QWidget* widget : window->findChildren<QWidget*>()) {
    if (widget->objectName() == QLatin1String("language")) continue;
    texts << widget->toolTip();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) texts << label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) texts << button->text();
    if (const auto* entry = qobject_cast<const QLineEdit*>(widget)) texts << entry->placeholderText();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget)) texts << plain->toPlainText();
    if (const auto* rich = qobject_cast<const QTextEdit*>(widget)) texts << rich->toPlainText();
  }
  texts.removeAll(QString());
  return texts;
}

// What of the other language must not show: letters and stems anywhere,
// words standing alone.
struct OtherLanguage {
  QStringList stems;
  QStringList words;
};

const OtherLanguage serbian = {
    {"č", "ć", "š", "ž", "đ", "uvijanj", "Uvijanj", "ramenja", "POSTKRIT", "poluraspon"},
    {"Parametar", "mora",  "nije",   "Greska",  "Brzina",  "brzina",    "ISPOD", "Nema",
     "krila",     "Krilo", "Otvori", "Jezik",   "vazduha", "tetiva",    "VAZNO", "Samostalan",
     "Izaberite", "Uvod",  "Izlaz",  "Spremno", "Komande", "GEOMETRIJA"}};
const OtherLanguage english = {
    {}, {"Calculate",   "Help",     "Exit",      "Save",     "Open",           "Input",      "error",
         "Speed",       "Wing",     "Semi-span", "chord",    "spar",           "Divergence", "divergence",
         "Convergence", "Close",    "Export",    "none",     "Ready",          "Control",    "Language",
         "Critical",    "Altitude", "Exact",     "exact",    "Incompressible", "IMPORTANT",  "NOTE",
         "WARNING",     "Warning",  "SPEED",     "PRESSURE", "Choose",         "thickness",  "density",
         "Lift",        "Graphs",   "Default",   "twist",    "Twist",          "the",        "and",
         "of"}};

// What of `other` is found in the texts, each with the text it is in.
QStringList found_in(const QStringList& texts, const OtherLanguage& other) {
  QStringList found;
  for (const QString& text : texts) {
    for (const QString& stem : other.stems) {
      if (text.contains(stem)) found << stem + " in: " + text.left(160);
    }
    for (const QString& word : other.words) {
      if (text.contains(QRegularExpression("\\b" + QRegularExpression::escape(word) + "\\b"))) {
        found << word + " in: " + text.left(160);
      }
    }
  }
  return found;
}

class LanguagesTest : public ::testing::TestWithParam<language::Choice> {
 protected:
  void SetUp() override { language::set(GetParam()); }
  void TearDown() override { language::set(language::Choice::Default); }

  const OtherLanguage& other() const { return GetParam() == language::Choice::English ? serbian : english; }

  ui::ScopedDialogRecorder dialogs;
};

TEST_P(LanguagesTest, TheMainWindowTheReportAndTheEnvelopeSpeakOneLanguage) {
  GalerkinApp app;
  QStringList texts = visible_texts(&app);
  app.calculate();
  texts << app.status_text() << app.figure_title();
  for (const auto& plotted : app.cells()) texts << QString::fromStdString(cell_title(plotted.cell));
  app.open_divergence();
  app.open_envelope();
  for (const auto* window : app.findChildren<DivergenceWindow*>()) texts << visible_texts(window);
  for (const auto* window : app.findChildren<DivergenceEnvelopeWindow*>()) texts << visible_texts(window);
  EXPECT_EQ(app.findChildren<DivergenceWindow*>().size(), 1);
  EXPECT_EQ(app.findChildren<DivergenceEnvelopeWindow*>().size(), 1);
  EXPECT_EQ(found_in(texts, other()).join('\n').toStdString(), "");
}

TEST_P(LanguagesTest, AnInputErrorSpeaksTheLanguage) {
  GalerkinApp app;
  app.entry("L")->setText(QStringLiteral("-1"));
  app.calculate();
  ASSERT_EQ(dialogs->boxes.size(), 1U);
  const ui::RecordedBox& box = dialogs->boxes.front();
  EXPECT_EQ(found_in({box.title, box.text, app.status_text()}, other()).join('\n').toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(EnglishAndSerbian, LanguagesTest,
                         ::testing::Values(language::Choice::English, language::Choice::Serbian), [](const auto& info) {
                           return info.param == language::Choice::English ? "English" : "Serbian";
                         });

// The entry remembers the choice for the next start and says when it applies;
// the open windows keep their language.
TEST(LanguageEntry, AChoiceIsRememberedForTheNextStartAndTheStatusSaysSo) {
  GalerkinApp app;
  QPushButton* entry = app.language_entry();
  ASSERT_NE(entry, nullptr);
  ASSERT_NE(entry->menu(), nullptr);
  EXPECT_EQ(entry->text(), QStringLiteral("Default"));
  const QList<QAction*> actions = entry->menu()->actions();
  ASSERT_EQ(actions.size(), 3);
  const struct {
    int index;
    language::Choice remembered;
    const char* name;
  } choices[] = {{2, language::Choice::Serbian, "Srpski"},
                 {1, language::Choice::English, "English"},
                 {0, language::Choice::Default, "Default"}};
  for (const auto& choice : choices) {
    actions[choice.index]->trigger();
    EXPECT_EQ(entry->text(), QString::fromUtf8(choice.name));
    EXPECT_EQ(remembered_language(), choice.remembered);
    EXPECT_EQ(app.status_text(),
              QStringLiteral("Language %1 saved: it applies at the next start of Quellis.").arg(choice.name));
    EXPECT_EQ(app.windowTitle(), QStringLiteral("3D Wing Divergence – Quellis"));
  }
}

}  // namespace
}  // namespace quellis
