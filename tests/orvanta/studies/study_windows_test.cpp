// The study windows driven offscreen from real module windows, with the dialog
// seam's recorder. Expected texts are those of the module defaults
// (docs/worked_examples.md, examples 1 and 7).
#include <functional>
#include <memory>

#include <gtest/gtest.h>
#include <qcustomplot.h>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>

#include "common/plot/navigation_toolbar.h"
#include "common/ui/dialog_recorder.h"
#include "orvanta/model/read_inputs.h"
#include "orvanta/modules/full_naca_window.h"
#include "orvanta/modules/naca_box_window.h"
#include "orvanta/modules/solid_rect_window.h"
#include "orvanta/modules/torsion_box_window.h"
#include "orvanta/presentation/pages/inputs_changed_page.h"
#include "orvanta/studies/content/slider_grid.h"
#include "orvanta/studies/study_commands.h"
#include "orvanta/studies/wall_thickness_study_window.h"
#include "tests/common/plot/plot_view.h"

namespace orvanta {
namespace {

// The titles as the study windows set them; open_window finds a study only by its exact title.
const QString torsion_box_title = "Parametric Study - Torziona kutija (debljine t1-t4)";
const QString naca_box_title = "Parametric Study - Torziona kutija u NACA aeroprofilu";
const QString solid_title = "Parametric Study - Puni pravougaoni presek (relativna debljina hbar)";

// Returns the first visible top-level widget with exactly this title, or null if there is none.
QWidget* open_window(const QString& title) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->windowTitle() == title && w->isVisible()) return w;
  }
  return nullptr;
}

// Value labels are found by object name, which must equal the row label; if the label is missing,
// the returned text matches no expected value.
QString value(QWidget* study, const QString& label) {
  auto* l = study->findChild<QLabel*>(label);
  return l ? l->text() : "(no value " + label + ")";
}

QSlider* slider(QWidget* study, const char* name) { return study->findChild<QSlider*>(name); }

QCheckBox* check_box(QWidget* study, const QString& text) {
  for (QCheckBox* box : study->findChildren<QCheckBox*>()) {
    if (box->text() == text) return box;
  }
  return nullptr;
}

void press(QWidget* window, const QString& text) {
  for (QPushButton* b : window->findChildren<QPushButton*>()) {
    if (b->text() == text) {
      b->click();
      return;
    }
  }
  ADD_FAILURE() << "no button " << text.toStdString();
}

// The study's plot is the QCustomPlot child named "study_plot"; the helpers below use it assuming
// it is present.
QCustomPlot* figure(QWidget* study) { return study->findChild<QCustomPlot*>("study_plot"); }

// The plottables' names, in the plot's own order.
QStringList curve_names(QWidget* study) {
  QStringList names;
  for (int i = 0; i < figure(study)->plottableCount(); ++i) names << figure(study)->plottable(i)->name();
  return names;
}

// The names each legend of the axes lists, one text per legend.
QStringList legends(QWidget* study) {
  QStringList result;
  // Legends sit in the axis rect's inset layout; elements that are not legends are skipped, and
  // only plottable items contribute names.
  QCPLayoutInset* inset = figure(study)->axisRect()->insetLayout();
  for (int i = 0; i < inset->elementCount(); ++i) {
    auto* legend = qobject_cast<QCPLegend*>(inset->elementAt(i));
    if (!legend) continue;
    QStringList names;
    for (int j = 0; j < legend->itemCount(); ++j) {
      if (auto* item = qobject_cast<QCPPlottableLegendItem*>(legend->item(j))) names << item->plottable()->name();
    }
    result << names.join(", ");
  }
  return result;
}

QString plot_message(QWidget* study) {
  // The failure text is a QCPItemText named "failure_message"; newlines from wrapping become
  // blanks so the message compares as one line, and with no such item the result is empty.
  auto* text = figure(study)->findChild<QCPItemText*>("failure_message");
  return text ? text->text().replace('\n', ' ') : QString();
}

class StudyWindows : public ::testing::Test {
 protected:
  // The study commands are registered before any test builds a module window.
  void SetUp() override { register_studies_commands(); }

  template <typename Module>
  QWidget* open_study(Module* module, const QString& title) {
    QPushButton* button = module->command_button("📊 Param Study");
    EXPECT_TRUE(button && button->isEnabled());
    if (button) button->click();
    return open_window(title);
  }

  // Records message boxes and file requests for the fixture's lifetime; tests read boxes and
  // file_requests and queue file_answers through it.
  ui::ScopedDialogRecorder dialogs_;
};

TEST_F(StudyWindows, TorsionBoxStudyOpensMaximizedOwnedAndLiveWithTheDefaults) {
  auto module = std::make_unique<VDivGUI>();
  QPointer<QWidget> study = open_study(module.get(), torsion_box_title);
  ASSERT_TRUE(study);
  // The study opens maximized, has a minimum size of 1050×700, is not modal and is a child of the
  // module window.
  EXPECT_TRUE(study->windowState() & Qt::WindowMaximized);
  EXPECT_EQ(study->minimumSize(), QSize(1050, 700));
  EXPECT_FALSE(study->isModal());
  EXPECT_EQ(study->parentWidget(), module.get());
  EXPECT_EQ(value(study, "V_D sa korekcijom"), "118.342 m/s");
  EXPECT_EQ(value(study, "Masa krila"), "21.762 kg");
  EXPECT_EQ(study->findChild<QLabel*>("t1_value")->text(), "1.00");
  EXPECT_TRUE(study->findChild<QLabel*>("sensitivity")->text().startsWith("Najviše: t2 gornja oplata | S=+0.202"));
  EXPECT_EQ(curve_names(study), QStringList({"V_D,korr", "Trenutno", "Masa"}));
  // There are two legends: the curve and its current-value marker share one, and the mass curve,
  // drawn against the right axis, has its own.
  EXPECT_EQ(legends(study), QStringList({"V_D,korr, Trenutno", "Masa"}));
  EXPECT_EQ(figure(study)->plottable(2)->valueAxis(), figure(study)->axisRect()->axis(QCPAxis::atRight));
  EXPECT_TRUE(dialogs_->boxes.empty());
  module.reset();
  // The QPointer becomes null once the module window, which is the study's parent, is destroyed.
  EXPECT_FALSE(study) << "the study closes with its module window";
}

TEST_F(StudyWindows, NacaBoxStudyMassMatchesTheModulesPage) {
  auto module = std::make_unique<VDivAirfoilBoxGUI>();
  // Calculating first puts the mass line on the module's page, which is the value the study must
  // match.
  module->command_button("🧮 Izračunaj")->click();
  QString page_mass;
  for (const OutputItem& item : module->output_items()) {
    const QString text = QString::fromStdString(item.text);
    // mid(16) drops the 16 characters of "m = rho_m * V = " and keeps the value with its unit; a
    // later matching item overrides an earlier one.
    if (text.startsWith("m = rho_m * V = ")) page_mass = text.mid(16);
  }
  ASSERT_FALSE(page_mass.isEmpty());
  QWidget* study = open_study(module.get(), naca_box_title);
  ASSERT_TRUE(study);
  EXPECT_EQ(value(study, "Masa krila"), page_mass);
}

TEST_F(StudyWindows, FullNacaWindowHasNoStudy) {
  VDivAirfoilGUI module;
  QPushButton* button = module.command_button("📊 Param Study");
  // The study command must not be usable here: there is either no button or a disabled one.
  EXPECT_TRUE(button == nullptr || !button->isEnabled());
}

// Counts the updates (one per calculation set-up) and the single calculations.
struct Counts {
  // updates counts calls of the model's points factory, one per set-up; points counts calls of the
  // function that factory returns.
  int updates = 0;
  int points = 0;
};

// Wraps the factory: the original is captured by value and counts by reference, so the counts must
// outlive every call of the wrapped model.
WallStudyModel counting(WallStudyModel model, Counts& counts) {
  auto points = model.points;
  model.points = [points, &counts](Inputs inputs) {
    ++counts.updates;
    WallPointFunction f = points(std::move(inputs));
    return WallPointFunction([f, &counts](const WallThicknesses& t) {
      ++counts.points;
      return f(t);
    });
  };
  return model;
}

class WallStudyActions : public StudyWindows {
 protected:
  void SetUp() override {
    StudyWindows::SetUp();
    module_ = std::make_unique<VDivGUI>();
    // The study is opened directly with the counting model instead of through the button, so
    // updates are counted from the very start.
    study_ = open_wall_thickness_study(*module_, counting(torsion_box_wall_study(), counts_));
  }
  // Each user action must cause exactly one set-up and 42 single calculations; the counts are then
  // zeroed for the next action.
  void expect_one_update() {
    EXPECT_EQ(counts_.updates, 1);
    EXPECT_EQ(counts_.points, 42);
    counts_ = {};
  }

  std::unique_ptr<VDivGUI> module_;
  QWidget* study_ = nullptr;
  Counts counts_;
};

TEST_F(WallStudyActions, SymmetryMakesTheSecondWallOfAPairFollowTheFirst) {
  // This first check covers the update made when the study opened.
  expect_one_update();
  check_box(study_, "Simetrično: t1 = t3")->click();
  expect_one_update();
  check_box(study_, "Simetrično: t2 = t4")->click();
  expect_one_update();
  // Ten positions of 0.05 move t1 from 1.00 to 1.50, and t3 follows because t1 = t3 is ticked.
  slider(study_, "t1")->setValue(slider(study_, "t1")->value() + 10);
  expect_one_update();
  EXPECT_EQ(study_->findChild<QLabel*>("t3_value")->text(), "1.50");
  // Position 0 would be 0.20, but with symmetry on, t3 is set back to t1's value.
  slider(study_, "t3")->setValue(0);
  expect_one_update();
  EXPECT_EQ(study_->findChild<QLabel*>("t3_value")->text(), "1.50") << "t3 snaps back to t1";
  // Position 40 would be 0.20 + 40 × 0.05 = 2.20 for t4, but t2 = t4 holds it at t2's 1.00; this
  // change still costs only one update.
  slider(study_, "t4")->setValue(40);
  expect_one_update();
  EXPECT_EQ(study_->findChild<QLabel*>("t4_value")->text(), "1.00");
}

TEST_F(WallStudyActions, ResetUnticksAndRestoresTheStartInOneUpdate) {
  check_box(study_, "Simetrično: t1 = t3")->click();
  // Position 60 gives 3.20 and position 3 gives 0.35; the counts are then zeroed so that only the
  // reset's own work is checked.
  slider(study_, "t1")->setValue(60);
  slider(study_, "t2")->setValue(3);
  counts_ = {};
  press(study_, "Reset na početne vrednosti");
  expect_one_update();
  EXPECT_FALSE(check_box(study_, "Simetrično: t1 = t3")->isChecked());
  for (const char* name : {"t1_value", "t2_value", "t3_value", "t4_value"}) {
    EXPECT_EQ(study_->findChild<QLabel*>(name)->text(), "1.00") << name;
  }
  EXPECT_EQ(value(study_, "V_D sa korekcijom"), "118.342 m/s");
}

TEST_F(WallStudyActions, WriteBackPutsSixDecimalMetresIntoTheModuleWithoutRecalculating) {
  const std::size_t page_items = module_->output_items().size();
  // position(1.25) is step 21, since 0.2 + 21 × 0.05 = 1.25.
  slider(study_, "t1")->setValue(wall_slider_grid.position(1.25));
  press(study_, "Prenesi u glavni prozor");
  // Slider millimetres are written as metres with six decimals: 1.25 becomes 0.001250, and the
  // untouched 1.00 of t2 becomes 0.001000.
  EXPECT_EQ(module_->entry("t1")->text(), "0.001250");
  EXPECT_EQ(module_->entry("t2")->text(), "0.001000");
  ASSERT_EQ(dialogs_->boxes.size(), 1u);
  EXPECT_EQ(dialogs_->boxes[0].icon, ui::BoxIcon::Information);
  EXPECT_EQ(dialogs_->boxes[0].title, "Parametric Study");
  EXPECT_EQ(dialogs_->boxes[0].text, "Trenutne debljine su prenete u glavni proračunski prozor.");
  // An unchanged number of output items shows that the write-back did not start a calculation.
  EXPECT_EQ(module_->output_items().size(), page_items);
}

// The study sweeps the module's current wing: it is drawn again at once when
// the module's inputs change, and the module's results of the previous
// thicknesses go when the study writes new ones back.
TEST_F(WallStudyActions, FollowsTheModulesWingAndItsWriteBackClearsTheModulesResults) {
  counts_ = {};
  module_->entry("b")->setText("12");
  // Changing b and announcing it with typed_change_reason makes the open study set up once more,
  // after which the default speed is no longer shown.
  module_->inputs_changed(typed_change_reason);
  expect_one_update();
  EXPECT_NE(value(study_, "V_D sa korekcijom"), "118.342 m/s");

  module_->command_button("🧮 Izračunaj")->click();
  // Writing back after a calculation replaces the module's results with the page that
  // inputs_changed_page builds for walls_from_study_reason.
  press(study_, "Prenesi u glavni prozor");
  EXPECT_EQ(output_item_texts(module_->output_items()),
            output_item_texts(page_items(inputs_changed_page(walls_from_study_reason))));
}

TEST_F(StudyWindows, ASecondPressRaisesTheOpenStudy) {
  auto module = std::make_unique<VDivGUI>();
  QWidget* first = open_study(module.get(), torsion_box_title);
  module->command_button("📊 Param Study")->click();
  // A second press must not build a second study; the existing one, named "wall_thickness_study",
  // stays the module's only such child.
  EXPECT_EQ(module->findChildren<QWidget*>("wall_thickness_study").size(), 1);
  EXPECT_EQ(module->findChild<QWidget*>("wall_thickness_study"), first);
}

TEST_F(WallStudyActions, RefusedInputShowsGreskaAndTheModelsMessageWithoutStaleCurves) {
  module_->entry("e_rel")->setText("0");
  // The slider move makes the study read the module's fields again, now with e_rel 0, which the
  // model refuses.
  slider(study_, "t1")->setValue(10);
  for (const char* label : {"Prosečna debljina", "J_char", "V_D sa korekcijom", "Masa krila", "V_D,korr / masa"}) {
    EXPECT_EQ(value(study_, label), "Greška") << label;
  }
  EXPECT_EQ(study_->findChild<QLabel*>("sensitivity")->text(), "Greška");
  // No curves from before the error remain; the model's message is drawn on the plot instead, and
  // no dialog box appears.
  EXPECT_EQ(figure(study_)->plottableCount(), 0);
  EXPECT_EQ(plot_message(study_),
            "Proizvod e * l mora biti pozitivan. Proveri relativno odstojanje e ili tetivu karakterističnog "
            "preseka.");
  EXPECT_TRUE(dialogs_->boxes.empty());

  module_->entry("e_rel")->setText("0.25");
  // Position 16 is 0.2 + 16 × 0.05 = 1.00, so with e_rel at 0.25 the default speed and all three
  // plottables must come back.
  slider(study_, "t1")->setValue(16);
  EXPECT_EQ(value(study_, "V_D sa korekcijom"), "118.342 m/s");
  EXPECT_EQ(figure(study_)->plottableCount(), 3);
  EXPECT_TRUE(plot_message(study_).isEmpty());
}

TEST_F(StudyWindows, UnreadableFieldsShowTheModulesErrorBoxInsteadOfAStudy) {
  VDivGUI module;
  // "1,225" with a comma cannot be read as a number, so the module shows its own error box and no
  // study opens.
  module.entry("rho")->setText("1,225");
  EXPECT_EQ(open_study(&module, torsion_box_title), nullptr);
  ASSERT_EQ(dialogs_->boxes.size(), 1u);
  EXPECT_EQ(dialogs_->boxes[0].icon, ui::BoxIcon::Critical);
  EXPECT_EQ(dialogs_->boxes[0].title, "Greška");
  EXPECT_EQ(dialogs_->boxes[0].text.toStdString(), numeric_input_message);
}

TEST_F(StudyWindows, PngIsSavedAtThreeHundredDpiThroughTheSaveDialog) {
  VDivGUI module;
  QWidget* study = open_study(&module, torsion_box_title);
  ASSERT_TRUE(study);
  QTemporaryDir dir;
  // The queued answer has no suffix; the request's default suffix "png" turns it into graf.png.
  dialogs_->file_answers = {dir.filePath("graf")};
  press(study, "Snimi graf PNG 300 dpi");

  ASSERT_EQ(dialogs_->file_requests.size(), 1u);
  EXPECT_EQ(dialogs_->file_requests[0].caption, "Snimi Parametric Study graf");
  EXPECT_EQ(dialogs_->file_requests[0].filter, "PNG slika (*.png)");
  EXPECT_EQ(dialogs_->file_requests[0].default_suffix, "png");
  const QString path = dir.filePath("graf.png");
  const QImage image(path);
  ASSERT_FALSE(image.isNull());
  // 300 dpi is 300 / 0.0254 ≈ 11811 dots per metre, and the image is rendered at three times the
  // plot's on-screen width.
  EXPECT_EQ(image.dotsPerMeterX(), 11811);
  EXPECT_EQ(image.width(), figure(study)->width() * 3);
  // Only the final file remains in the folder.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"graf.png"})) << "no temporary file left";
  ASSERT_EQ(dialogs_->boxes.size(), 1u);
  EXPECT_EQ(dialogs_->boxes[0].title, "Snimanje grafa");
  EXPECT_EQ(dialogs_->boxes[0].text, "Graf je uspešno sačuvan:\n" + path);
}

TEST_F(StudyWindows, PngCancelDoesNothingAndAFailedWriteIsReported) {
  VDivGUI module;
  QWidget* study = open_study(&module, torsion_box_title);
  ASSERT_TRUE(study);
  // No answer is queued, so the file request counts as cancelled and nothing is written or shown.
  press(study, "Snimi graf PNG 300 dpi");
  EXPECT_TRUE(dialogs_->boxes.empty());

  QTemporaryDir dir;
  // The folder "missing" does not exist, so the write fails; the last check shows that nothing was
  // created in dir, neither that folder nor a temporary file.
  dialogs_->file_answers = {dir.filePath("missing/graf.png")};
  press(study, "Snimi graf PNG 300 dpi");
  ASSERT_EQ(dialogs_->boxes.size(), 1u);
  EXPECT_EQ(dialogs_->boxes[0].icon, ui::BoxIcon::Critical);
  EXPECT_EQ(dialogs_->boxes[0].title, "Greška");
  EXPECT_TRUE(dialogs_->boxes[0].text.startsWith("Nije moguće snimiti graf:\n"));
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(StudyWindows, SolidStudyOpensWithTheDefaultsAndWritesHbarBack) {
  VDivSolidRectGUI module;
  QWidget* study = open_study(&module, solid_title);
  ASSERT_TRUE(study);
  EXPECT_TRUE(study->windowState() & Qt::WindowMaximized);
  EXPECT_EQ(value(study, "V_D sa korekcijom"), "657.876 m/s");
  EXPECT_EQ(value(study, "h_char"), "0.0708 m");
  EXPECT_EQ(study->findChild<QLabel*>("kh_value")->text(), "0.120");
  // The curve has 55 points, the same count as in the study's own test.
  EXPECT_EQ(figure(study)->plottable(0)->interface1D()->dataCount(), 55);

  slider(study, "kh")->setValue(hbar_slider_grid.position(0.125));
  press(study, "Prenesi u glavni prozor");
  // hbar has no unit, so it is written with six decimals and no conversion.
  EXPECT_EQ(module.entry("kh")->text(), "0.125000");
  ASSERT_EQ(dialogs_->boxes.size(), 1u);
  EXPECT_EQ(dialogs_->boxes[0].title, "Parametric Study");
  EXPECT_EQ(dialogs_->boxes[0].text, "Trenutna relativna debljina hbar je preneta u glavni proračunski prozor.");

  press(study, "Reset na početne vrednosti");
  EXPECT_EQ(study->findChild<QLabel*>("kh_value")->text(), "0.120");
}

TEST_F(StudyWindows, SolidStudyStartsAtTheRangeEndAndShowsTheChordFailure) {
  VDivSolidRectGUI module;
  // kh 0.02 lies below the slider range, so the slider opens at its bottom end, 0.030; eta 3 makes
  // the characteristic chord fail.
  module.entry("kh")->setText("0.02");
  module.entry("eta")->setText("3");
  QWidget* study = open_study(&module, solid_title);
  ASSERT_TRUE(study);
  EXPECT_EQ(study->findChild<QLabel*>("kh_value")->text(), "0.030");
  EXPECT_EQ(value(study, "Relativna debljina hbar"), "Greška");
  EXPECT_EQ(study->findChild<QLabel*>("sensitivity")->text(), "Greška");
  EXPECT_EQ(plot_message(study), "Tetiva u karakterističnom preseku mora biti pozitivna.");
  EXPECT_EQ(figure(study)->plottableCount(), 0);
}

// The wall-thickness study of both thin-walled modules and the relative-thickness study.
struct StudyCase {
  // A factory, so that each loop iteration builds its own module window.
  std::function<std::unique_ptr<ModuleWindow>()> module;
  QString title;
};

std::vector<StudyCase> every_study() {
  return {
      {[] { return std::make_unique<VDivGUI>(); }, torsion_box_title},
      {[] { return std::make_unique<VDivAirfoilBoxGUI>(); }, naca_box_title},
      {[] { return std::make_unique<VDivSolidRectGUI>(); }, solid_title},
  };
}

plot::NavigationToolbar* toolbar(QWidget* study) { return study->findChild<plot::NavigationToolbar*>(); }

TEST_F(StudyWindows, FigureZoomsPansStepsAndComesHomeExactly) {
  for (const StudyCase& c : every_study()) {
    SCOPED_TRACE(c.title.toStdString());
    const auto module = c.module();
    QWidget* study = open_study(module.get(), c.title);
    ASSERT_TRUE(study);
    QApplication::processEvents();
    // processEvents lets the plot take its size before the zoom, pan, step and home round trip is
    // checked.
    test_support::expect_navigation_round_trip(figure(study), toolbar(study));
  }
}

TEST_F(StudyWindows, ToolbarProposesTheWindowTitleAsTheFileName) {
  for (const StudyCase& c : every_study()) {
    SCOPED_TRACE(c.title.toStdString());
    const auto module = c.module();
    QWidget* study = open_study(module.get(), c.title);
    ASSERT_TRUE(study);
    // Requests from earlier iterations are cleared so that index 0 belongs to this study.
    dialogs_->file_requests.clear();
    test_support::trigger(toolbar(study), "save");  // cancelled
    ASSERT_EQ(dialogs_->file_requests.size(), 1u);
    // The suggested name is the window title plus ".png".
    EXPECT_EQ(dialogs_->file_requests[0].suggested_path.toStdString(), (c.title + ".png").toStdString());
  }
  // The cancelled saves produced no message box.
  EXPECT_TRUE(dialogs_->boxes.empty());
}

}  // namespace
}  // namespace orvanta
