// "Save Inputs" and "Open Inputs" of the main window: the sixteen fields as
// typed in a case file, opened again without calculating, run in the
// calculator to the window's own speed; what is no case of the window
// changes no field.
#include "quellis/gui/galerkin_case_file.h"

#include <map>

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <nlohmann/json.hpp>

#include "common/ui/dialog_recorder.h"
#include "quellis/gui/galerkin_app.h"
#include "quellis/solver/divergence_speed.h"
#include "quellis/solver/galerkin_matrices.h"
#include "quellis/solver/parameter_fields.h"
#include "tools/wingdiv/run_arguments.h"

namespace quellis {
namespace {

class GalerkinCaseFile : public ::testing::Test {
 protected:
  void SetUp() override { QSettings().clear(); }

  QString path(const QString& name) const { return folder_.filePath(name); }

  std::map<std::string, QString> texts() const {
    std::map<std::string, QString> all;
    for (const ParameterField& field : parameter_fields()) all[field.key] = app_.entry(field.key)->text();
    return all;
  }

  void type(const std::map<std::string, QString>& typed) {
    for (const auto& [key, text] : typed) app_.entry(key)->setText(text);
  }

  void press(const QString& text) {
    QPushButton* button = app_.button(text);
    ASSERT_NE(button, nullptr) << text.toStdString();
    button->click();
    if (QMenu* menu = app_.findChild<QMenu*>()) {  // the recent cases: choose in the dialog
      menu->actions().front()->trigger();
      delete menu;
    }
  }

  QTemporaryDir folder_;
  ui::ScopedDialogRecorder dialogs_;
  GalerkinApp app_;
};

const std::map<std::string, QString> glider = {{"L", "7.5"}, {"Cr", "1.10"},   {"t", "0.0015"}, {"G_GPa", "26"},
                                               {"M", "5"},   {"V_max", "150"}, {"graphs", "9"}};

TEST_F(GalerkinCaseFile, ASavedCaseOpensAsTypedWithoutCalculating) {
  type(glider);
  const auto typed = texts();
  dialogs_->file_answers = {path("glider")};
  press("Save Inputs");
  ASSERT_EQ(dialogs_->file_requests.size(), 1u);
  EXPECT_EQ(dialogs_->file_requests[0].caption, "Save Inputs");
  EXPECT_EQ(dialogs_->file_requests[0].suggested_path, "galerkin.json");
  ASSERT_TRUE(QFile::exists(path("glider.json")));
  ASSERT_EQ(dialogs_->boxes.size(), 1u);  // where it was saved, as for every file written
  EXPECT_EQ(dialogs_->boxes[0].text, "Saved to:\n" + QDir::toNativeSeparators(path("glider.json")));
  dialogs_->boxes.clear();

  for (const ParameterField& field : parameter_fields())
    app_.entry(field.key)->setText(QString::fromStdString(field.default_text));
  dialogs_->file_answers = {path("glider.json")};
  press("Open Inputs");
  EXPECT_EQ(texts(), typed);
  EXPECT_TRUE(dialogs_->boxes.empty());
  EXPECT_EQ(app_.current_view(), GalerkinApp::View::Intro);
}

TEST_F(GalerkinCaseFile, ACaseSavedInTheWindowRunsInTheCalculatorToTheWindowsSpeed) {
  type(glider);
  dialogs_->file_answers = {path("glider.json")};
  press("Save Inputs");
  const auto run = wingdiv::run_captured({"galerkin", "--case", path("glider.json").toStdString(), "--json"});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  const auto inputs = app_.get_inputs();
  ASSERT_TRUE(inputs);
  const DivergenceResult own = divergence_speed(inputs->wing, galerkin_matrices(inputs->wing));
  EXPECT_EQ(nlohmann::json::parse(run.out).at("V_D").get<double>(), own.V_D);
  EXPECT_EQ(nlohmann::json::parse(run.out).at("M").get<int>(), 5);
}

TEST_F(GalerkinCaseFile, ACaseTheCalculatorSavedOpensInTheWindow) {
  const auto run =
      wingdiv::run_captured({"galerkin", "G=25GPa", "L=4.5", "--save-case", path("cli.json").toStdString()});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  dialogs_->file_answers = {path("cli.json")};
  press("Open Inputs");
  EXPECT_TRUE(dialogs_->boxes.empty());
  EXPECT_EQ(app_.entry("G_GPa")->text(), "25.0");
  EXPECT_EQ(app_.entry("L")->text(), "4.5");
}

// A case means what it means in the calculator: G in Pa and numbers with a
// unit of their quantity, shown in the fields' own units.
TEST_F(GalerkinCaseFile, ACaseWithUnitsOrGInPascalOpensInTheFieldsUnits) {
  QFile file(path("units.json"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(R"({"format": "wingdiv-case", "version": 1, "program": "quellis", "model": "galerkin",
                 "inputs": {"G": "30e9", "L": "450cm", "t": "1.5 mm"}})");
  file.close();
  dialogs_->file_answers = {path("units.json")};
  press("Open Inputs");
  ASSERT_TRUE(dialogs_->boxes.empty()) << dialogs_->boxes[0].text.toStdString();
  EXPECT_EQ(app_.entry("G_GPa")->text(), "30.0");
  EXPECT_EQ(app_.entry("L")->text(), "4.5");
  EXPECT_EQ(app_.entry("t")->text(), "0.0015");
}

TEST_F(GalerkinCaseFile, WhatIsNoCaseOfTheWindowChangesNoFieldAndNamesTheFile) {
  struct Refused {
    const char* name;
    QByteArray text;
    std::string reason;
  };
  const Refused cases[] = {
      {"box.json",
       R"({"format": "wingdiv-case", "version": 1, "program": "orvanta", "model": "torsion_box", "inputs": {}})",
       "a case of orvanta (torsion_box), not of quellis (galerkin)"},
      {"newer.json",
       R"({"format": "wingdiv-case", "version": 3, "program": "quellis", "model": "galerkin", "inputs": {}})",
       "version 3 is newer than this program reads (1)"},
      {"broken.json", "{\"format\": ", "not valid JSON"},
      {"other.json", R"({"format": "report", "version": 1})", "not a case file (\"format\" is not \"wingdiv-case\")"},
      {"key.json",
       R"({"format": "wingdiv-case", "version": 1, "program": "quellis", "model": "galerkin", "inputs": {"L": "9", "span": "9"}})",
       "input \"span\" is no field of the window"},
      // A value that does not read, or makes no wing, is refused on open as Calculate would refuse it.
      {"text.json",
       R"({"format": "wingdiv-case", "version": 1, "program": "quellis", "model": "galerkin", "inputs": {"L": "abc"}})",
       "input L: 'abc' is not a number"},
      {"empty.json",
       R"({"format": "wingdiv-case", "version": 1, "program": "quellis", "model": "galerkin", "inputs": {"t": ""}})",
       "input t: '' is not a number"},
      {"both.json",
       R"({"format": "wingdiv-case", "version": 1, "program": "quellis", "model": "galerkin", "inputs": {"G": "30e9", "G_GPa": "30"}})",
       "inputs \"G\" and \"G_GPa\" both set the shear modulus"},
      {"negative.json",
       R"({"format": "wingdiv-case", "version": 1, "program": "quellis", "model": "galerkin", "inputs": {"L": "-0.45m"}})",
       "Parametar Semi-span L [m] mora biti pozitivan."},
  };
  type(glider);
  const auto before = texts();
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.name);
    QFile file(path(c.name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(c.text);
    file.close();
    dialogs_->boxes.clear();
    dialogs_->file_answers = {path(c.name)};
    press("Open Inputs");
    ASSERT_EQ(dialogs_->boxes.size(), 1u);
    EXPECT_EQ(dialogs_->boxes[0].icon, ui::BoxIcon::Critical);
    EXPECT_EQ(dialogs_->boxes[0].title, "Case file error");
    EXPECT_EQ(dialogs_->boxes[0].text.toStdString(), "The inputs could not be opened from '" +
                                                         QDir::toNativeSeparators(path(c.name)).toStdString() + "':\n" +
                                                         c.reason);
    EXPECT_EQ(texts(), before);
  }
}

TEST_F(GalerkinCaseFile, TheCommandsFollowTheOthersWithTheirShortcutsInTheTooltips) {
  EXPECT_EQ(app_.button("Save Inputs")->toolTip(), "Save the inputs to a case file (Ctrl+S)");
  EXPECT_EQ(app_.button("Open Inputs")->toolTip(), "Open the inputs of a case file (Ctrl+O)");
  app_.show();
  QApplication::setActiveWindow(&app_);
  QTest::keyClick(app_.entry("L"), Qt::Key_S, Qt::ControlModifier);
  ASSERT_EQ(dialogs_->file_requests.size(), 1u);
  QTest::keyClick(app_.entry("L"), Qt::Key_O, Qt::ControlModifier);
  ASSERT_EQ(dialogs_->open_requests.size(), 1u);
  EXPECT_EQ(dialogs_->open_requests[0].caption, "Open Inputs");
  EXPECT_EQ(dialogs_->open_requests[0].filter, "Case file (*.json)");
}

}  // namespace
}  // namespace quellis
