// "💾 Sačuvaj ulaze" and "📂 Otvori ulaze" of the four module windows: a case
// saved from a window opens in it again as typed, runs in the calculator to the
// window's own results, and what is no case of the window changes no field.
#include "orvanta/case_files/module_case_file.h"

#include <functional>
#include <memory>

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <nlohmann/json.hpp>

#include "common/ui/case_file_dialogs.h"
#include "common/ui/dialog_recorder.h"
#include "common/ui/recent_files.h"
#include "orvanta/case_files/case_file_commands.h"
#include "orvanta/model/input_fields.h"
#include "orvanta/model/read_inputs.h"
#include "orvanta/model/section_model.h"
#include "orvanta/module_frame/module_window.h"
#include "orvanta/modules/full_naca_window.h"
#include "orvanta/modules/naca_box_window.h"
#include "orvanta/modules/solid_rect_window.h"
#include "orvanta/modules/torsion_box_window.h"
#include "orvanta/presentation/output/output_item.h"
#include "orvanta/presentation/pages/inputs_changed_page.h"
#include "orvanta/presentation/pages/torsion_box_pages.h"
#include "tools/wingdiv/run_arguments.h"

namespace orvanta {
namespace {

const QString save_text = QStringLiteral("💾 Sačuvaj ulaze");
const QString open_text = QStringLiteral("📂 Otvori ulaze");

using Typed = std::vector<std::pair<std::string, std::string>>;

struct ModelCase {
  ModelKind kind;
  std::function<ModuleWindow*()> open;
  Typed typed;  // texts that differ from the defaults, selections included
};

template <typename Window>
std::function<ModuleWindow*()> opener() {
  return [] { return new Window(nullptr); };
}

std::vector<ModelCase> model_cases() {
  return {
      {ModelKind::TorsionBox,
       opener<VDivGUI>(),
       {{"b", "12.5"}, {"t1", "2e-3"}, {"G", "2.6e10"}, {"aircraft_class", "Jedrilica"}}},
      {ModelKind::SolidRect,
       opener<VDivSolidRectGUI>(),
       {{"kh", "0.15"}, {"rho_m", "2800"}, {"ln", "0.45"}, {"aircraft_class", "Lovački avion"}}},
      {ModelKind::FullNaca,
       opener<VDivAirfoilGUI>(),
       {{"ls", "1.1"},
        {"alpha_deg", "12"},
        {"naca_family", "NACA 5"},
        {"naca_code", "23015"},
        {"aircraft_class", "UAV (mali/srednji)"}}},
      {ModelKind::NacaBox,
       opener<VDivAirfoilBoxGUI>(),
       {{"x_rear", "0.6"},
        {"t2", "0.0008"},
        {"naca_family", "NACA 4"},
        {"naca_code", "4412"},
        {"aircraft_class", "Poslovni mlaznjak"}}},
  };
}

// Every field's text, the computed S included.
FieldTexts field_texts_of(const ModuleWindow& window) {
  FieldTexts texts;
  for (const InputField& field : input_fields(window.model_kind())) {
    texts[std::string(field.key)] = window.field_text(field.key);
  }
  return texts;
}

// Types the case's texts as a user would: a family pick refreshes the codes.
void type_case(ModuleWindow& window, const Typed& typed) {
  for (const auto& [key, text] : typed) {
    if (QLineEdit* entry = window.entry(key)) {
      entry->setText(QString::fromStdString(text));
    } else if (QComboBox* selector = window.selection(key)) {
      selector->setCurrentIndex(selector->findText(QString::fromStdString(text)));
      if (key == "naca_family") window.update_naca_codes();
    }
  }
}

double corrected_speed(const AnyResults& results) {
  return std::visit([](const auto& r) { return r.V_div_corr; }, results);
}

class ModuleCaseFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    QSettings().clear();
    register_case_file_commands();
  }
  void TearDown() override { clear_module_commands(); }

  QString path(const QString& name) const { return folder_.filePath(name); }

  void write(const QString& name, const QByteArray& text) const {
    QFile file(path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }

  static void press(ModuleWindow& window, const QString& text) {
    QPushButton* button = window.command_button(text);
    ASSERT_NE(button, nullptr) << text.toStdString();
    ASSERT_TRUE(button->isEnabled()) << text.toStdString();
    button->click();
  }

  QTemporaryDir folder_;
  ui::ScopedDialogRecorder dialogs_;
};

TEST_F(ModuleCaseFiles, ASavedCaseOpensAsTypedInEveryModuleWindow) {
  for (const ModelCase& c : model_cases()) {
    SCOPED_TRACE(std::string(model_cli_name(c.kind)));
    const std::unique_ptr<ModuleWindow> window(c.open());
    type_case(*window, c.typed);
    const FieldTexts typed = field_texts_of(*window);

    dialogs_->file_answers = {path("glider")};
    press(*window, save_text);
    ASSERT_EQ(dialogs_->file_requests.size(), 1u);
    EXPECT_EQ(dialogs_->file_requests[0].suggested_path.toStdString(), std::string(model_cli_name(c.kind)) + ".json");
    EXPECT_EQ(dialogs_->file_requests[0].default_suffix, "json");
    ASSERT_EQ(dialogs_->boxes.size(), 1u);  // the save is confirmed, as every file written
    EXPECT_EQ(dialogs_->boxes[0].title, "Sačuvaj ulaze");
    EXPECT_TRUE(dialogs_->boxes[0].text.startsWith("Ulazi su uspešno sačuvani:\n"))
        << dialogs_->boxes[0].text.toStdString();
    dialogs_->boxes.clear();

    window->fill_default_values();
    const std::vector<std::string> page = output_item_texts(window->output_items());
    dialogs_->file_answers = {path("glider.json")};
    press(*window, open_text);  // the recent case is offered; choose the file in the dialog
    if (QMenu* menu = window->findChild<QMenu*>()) menu->actions().front()->trigger();
    EXPECT_EQ(field_texts_of(*window), typed);
    EXPECT_TRUE(dialogs_->boxes.empty()) << dialogs_->boxes.front().text.toStdString();
    EXPECT_EQ(output_item_texts(window->output_items()), page);  // no calculation

    dialogs_->file_requests.clear();
    QFile::remove(path("glider.json"));
    if (QMenu* menu = window->findChild<QMenu*>()) delete menu;
  }
}

// The case the window saves is what the calculator reads: the same inputs give the same speed.
TEST_F(ModuleCaseFiles, ACaseSavedInAWindowRunsInTheCalculatorToTheWindowsResults) {
  for (const ModelCase& c : model_cases()) {
    const std::string model(model_cli_name(c.kind));
    SCOPED_TRACE(model);
    const std::unique_ptr<ModuleWindow> window(c.open());
    type_case(*window, c.typed);
    dialogs_->file_answers = {path(QString::fromStdString(model) + ".json")};
    press(*window, save_text);

    const auto run = wingdiv::run_captured(
        {"section", model, "--case", path(QString::fromStdString(model) + ".json").toStdString(), "--json"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const auto json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json.at("V_div_corr").get<double>(), corrected_speed(compute_section(c.kind, window->read_inputs())));
    EXPECT_EQ(json.at("inputs").at("S").get<double>(), window->read_inputs().number("S"));
  }
}

TEST_F(ModuleCaseFiles, ACaseTheCalculatorSavedOpensInTheWindow) {
  const auto run = wingdiv::run_captured({"section", "naca_box", "t1=1.5mm", "naca_family=NACA 5", "naca_code=24012",
                                          "--class", "Jedrilica", "--save-case", path("cli.json").toStdString()});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  const std::unique_ptr<ModuleWindow> window(new VDivAirfoilBoxGUI(nullptr));
  dialogs_->file_answers = {path("cli.json")};
  press(*window, open_text);
  EXPECT_TRUE(dialogs_->boxes.empty());
  EXPECT_EQ(window->field_text("t1"), "0.0015");
  EXPECT_EQ(window->field_text("naca_family"), "NACA 5");
  EXPECT_EQ(window->field_text("naca_code"), "24012");
  EXPECT_EQ(window->field_text("aircraft_class"), "Jedrilica");
  EXPECT_EQ(window->field_text("S"), "6.5");  // (0.8 + 0.5) / 2 * 10
}

// The results on the page belong to the previous inputs once a case is
// opened: they go, and the page says why; Izračunaj gives the case's.
TEST_F(ModuleCaseFiles, OpeningACaseClearsTheResultsOfThePreviousInputsAndSaysWhy) {
  const std::unique_ptr<ModuleWindow> window(new VDivGUI(nullptr));
  window->calculate();
  write("glider.json", R"({"format": "wingdiv-case", "version": 1, "program": "orvanta", "model": "torsion_box",
                           "inputs": {"b": "12"}})");
  dialogs_->file_answers = {path("glider.json")};
  press(*window, open_text);
  ASSERT_TRUE(dialogs_->boxes.empty());
  EXPECT_EQ(output_item_texts(window->output_items()),
            output_item_texts(page_items(inputs_changed_page(case_file_change_reason("glider.json")))));
  window->calculate();
  EXPECT_EQ(output_item_texts(window->output_items()),
            output_item_texts(page_items(torsion_box_results_page(
                std::get<TorsionBoxResults>(compute_section(ModelKind::TorsionBox, window->read_inputs()))))));
}

// Whatever is wrong, one "Greška" box names the file and the reason, and no
// field changes: the whole case is checked before the first field is written.
TEST_F(ModuleCaseFiles, WhatIsNoCaseOfTheWindowChangesNoFieldAndNamesTheFile) {
  const QByteArray head = R"({"format": "wingdiv-case", "version": 1, "program": "orvanta", )";
  struct Refused {
    const char* name;
    QByteArray text;
    std::string reason;
  };
  const Refused cases[] = {
      {"quellis.json",
       R"({"format": "wingdiv-case", "version": 1, "program": "quellis", "model": "galerkin", "inputs": {}})",
       "ulazi za quellis (galerkin), ne za orvanta (naca_box)"},
      {"solid.json", head + R"("model": "solid_rect", "inputs": {"b": "11"}})",
       "ulazi za orvanta (solid_rect), ne za orvanta (naca_box)"},
      {"newer.json",
       R"({"format": "wingdiv-case", "version": 2, "program": "orvanta", "model": "naca_box", "inputs": {}})",
       "verzija 2 je novija od one koju ovaj program čita (1)"},
      {"broken.json", head + R"("model": "naca_box", "inputs": {"b": )", "nije ispravan JSON"},
      {"text.json", head + R"("model": "naca_box", "inputs": {"b": "abc"}})",
       "Ulaz 'b': vrednost 'abc' nije broj u m ili sa jedinicom: m, cm, mm."},
      {"empty.json", head + R"("model": "naca_box", "inputs": {"t1": ""}})",
       "Ulaz 't1': vrednost '' nije broj u m ili sa jedinicom: m, cm, mm."},
      {"no_wing.json", head + R"("model": "naca_box", "inputs": {"ln": "1m"}})",
       "Za trenutni integral pretpostavljeno je sužavanje krila: l_n ≤ l_s."},
      {"class.json", head + R"("model": "naca_box", "inputs": {"b": "11", "aircraft_class": "Raketa"}})",
       "Klasa letelice 'Raketa' nije u tabeli klasa."},
      {"family.json", head + R"("model": "naca_box", "inputs": {"b": "11", "naca_family": "NACA 6"}})",
       "NACA porodica 'NACA 6' nije ponuđena."},
      {"code.json",
       head + R"("model": "naca_box", "inputs": {"b": "11", "naca_family": "NACA 5", "naca_code": "2412"}})",
       "NACA oznaka '2412' nije ponuđena za porodicu 'NACA 5'."},
      {"key.json", head + R"("model": "naca_box", "inputs": {"b": "11", "kh": "0.1"}})",
       "Ulaz 'kh' ne postoji u modelu naca_box."},
      {"big.json", head + R"("model": "naca_box", "inputs": {"b": "11"}, "pad": ")" + QByteArray(1 << 20, ' ') + "\"}",
       "fajl je prevelik"},
      {"missing.json", {}, "fajl ne može da se otvori za čitanje (postoji li i da li je čitanje dozvoljeno?)"},
  };
  const std::unique_ptr<ModuleWindow> window(new VDivAirfoilBoxGUI(nullptr));
  type_case(*window, {{"b", "9.5"}, {"naca_family", "NACA 5"}, {"naca_code", "23112"}});
  const FieldTexts before = field_texts_of(*window);
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.text.isNull()) write(c.name, c.text);
    dialogs_->boxes.clear();
    dialogs_->file_answers = {path(c.name)};
    press(*window, open_text);
    if (QMenu* menu = window->findChild<QMenu*>()) {
      menu->actions().front()->trigger();
      delete menu;
    }
    ASSERT_EQ(dialogs_->boxes.size(), 1u);
    EXPECT_EQ(dialogs_->boxes[0].icon, ui::BoxIcon::Critical);
    EXPECT_EQ(dialogs_->boxes[0].title, "Greška");
    EXPECT_EQ(
        dialogs_->boxes[0].text.toStdString(),
        "Ulazi nisu učitani iz fajla '" + QDir::toNativeSeparators(path(c.name)).toStdString() + "':\n" + c.reason);
    EXPECT_EQ(field_texts_of(*window), before);
  }
  EXPECT_TRUE(ui::recent_files(ui::recent_cases_list).isEmpty());  // no refused file joins the list
}

TEST_F(ModuleCaseFiles, TheCommandsSitBesideTheOthersWithTheirShortcutsInTheTooltips) {
  const std::unique_ptr<ModuleWindow> window(new VDivGUI(nullptr));
  EXPECT_EQ(window->command_button(save_text)->toolTip(), "Sačuvaj ulazne veličine u fajl (Ctrl+S)");
  EXPECT_EQ(window->command_button(open_text)->toolTip(), "Otvori ulazne veličine iz fajla (Ctrl+O)");
  window->show();
  QApplication::setActiveWindow(window.get());
  QTest::keyClick(window->entry("b"), Qt::Key_S, Qt::ControlModifier);
  ASSERT_EQ(dialogs_->file_requests.size(), 1u);
  EXPECT_EQ(dialogs_->file_requests[0].caption, "Sačuvaj ulaze");
  QTest::keyClick(window->entry("b"), Qt::Key_O, Qt::ControlModifier);
  ASSERT_EQ(dialogs_->open_requests.size(), 1u);  // no recent case yet: the dialog at once
  EXPECT_EQ(dialogs_->open_requests[0].caption, "Otvori ulaze");
  EXPECT_EQ(dialogs_->open_requests[0].filter, "Ulazi proračuna (*.json)");
}

// The last five cases, saved or opened, are offered below the open command.
TEST_F(ModuleCaseFiles, TheOpenCommandOffersTheRecentCases) {
  const std::unique_ptr<ModuleWindow> window(new VDivGUI(nullptr));
  for (const char* name : {"first.json", "second.json"}) {
    dialogs_->file_answers = {path(name)};
    press(*window, save_text);
  }
  window->entry("b")->setText("3");
  press(*window, open_text);
  QMenu* menu = window->findChild<QMenu*>();
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->actions().size(), 4);
  EXPECT_EQ(menu->actions()[0]->text(), "📂 Izaberi fajl…");
  EXPECT_EQ(menu->actions()[2]->text(), "&1  second.json");
  EXPECT_EQ(menu->actions()[3]->text(), "&2  first.json");
  menu->actions()[3]->trigger();
  EXPECT_EQ(window->field_text("b"), "10");
  EXPECT_TRUE(dialogs_->open_requests.empty());
  delete menu;
}

}  // namespace
}  // namespace orvanta
