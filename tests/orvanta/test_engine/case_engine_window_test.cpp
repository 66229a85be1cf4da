// The test engine opened from each module window: the listed cases, the shown
// values, the transfer into the module, and the refusals. Expected texts are
// typed from the stored case tables and the module pages.
#include "orvanta/test_engine/case_engine_window.h"

#include <functional>
#include <memory>
#include <ostream>
#include <set>

#include <gtest/gtest.h>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include "common/ui/dialog_recorder.h"
#include "orvanta/model/input_error.h"
#include "orvanta/model/naca_code_map.h"
#include "orvanta/modules/full_naca_window.h"
#include "orvanta/modules/naca_box_window.h"
#include "orvanta/modules/solid_rect_window.h"
#include "orvanta/modules/torsion_box_window.h"
#include "orvanta/presentation/output/output_item.h"
#include "orvanta/presentation/pages/inputs_changed_page.h"
#include "orvanta/test_engine/case_engine_commands.h"
#include "orvanta/test_engine/case_transfer.h"
#include "orvanta/test_engine/stored_cases/module_cases.h"

namespace orvanta {
namespace {

using Texts = std::vector<std::string>;

// The eight general cases in listing order. The engine is expected to list them after the module's
// validation case.
const Texts general_cases = {
    "UAV (mali/srednji)",   "Jedrilica",         "STOL / visokokrilni avion", "GA avion (Cessna 172)",
    "Regionalni turboprop", "Transportni avion", "Poslovni mlaznjak",         "Lovački avion"};

// One row per module window.
struct ModuleRow {
  // Used for test names and for PrintTo.
  const char* label;
  ModelKind kind;
  // Returns a new module window; the fixture's unique_ptr takes ownership of it.
  std::function<ModuleWindow*()> open;
  // Expected engine window title.
  QString title;
  // Case name expected first in the list and selected when the engine opens.
  std::string validation_case;
  // Keys of the engine's shown fields in display order, ending with Vdiv_expected.
  Texts shown_keys;
  // Keys the module receives on transfer. S must be first, because the transfer test skips it with
  // begin() + 1.
  Texts transfer_keys;
  // The validation case as shown: surface, G, alpha, expected speed; its S field after the transfer.
  std::string shown_S, shown_G, shown_alpha, shown_expected, module_S;
  // Profile of the validation case and the one a general case gets; empty without a profile.
  std::string validation_family, validation_code, general_family, general_code;
};

// Test names and failure messages name the module, not the bytes of the row.
void PrintTo(const ModuleRow& row, std::ostream* os) { *os << row.label; }

// The eighteen torsion-box transfer keys; the shown list is the same plus Vdiv_expected.
const Texts box_transfer = {"S",     "b",  "ls", "ln", "eta", "kh", "x_front",   "x_rear", "G",
                            "rho_m", "t1", "t2", "t3", "t4",  "cz", "alpha_deg", "e_rel",  "rho"};

// solid_rect and torsion_box leave the four profile strings empty, so has_profile is false for
// them. The shown S keeps every digit of the stored value, while module_S is its short form in the
// module field.
const ModuleRow module_rows[] = {
    {"torsion_box",
     ModelKind::TorsionBox,
     [] { return new VDivGUI; },
     "TEST Primeri - Tankozidna Torziona kutija",
     "Piper Warrior - pravougaona torziona kutija",
     {"S", "b", "ls", "ln", "eta", "kh", "x_front", "x_rear", "G", "rho_m", "t1", "t2", "t3", "t4", "cz", "alpha_deg",
      "e_rel", "rho", "Vdiv_expected"},
     box_transfer,
     "15.791599999999999",
     "26000000000.0",
     "5.0",
     "128.732",
     "15.7916",
     "",
     "",
     "",
     ""},
    {"solid_rect",
     ModelKind::SolidRect,
     [] { return new VDivSolidRectGUI; },
     "TEST Primeri - Puni pravougaoni presek",
     "Missile fin - puni pravougaoni presek",
     {"S", "b", "ls", "ln", "eta", "kh", "G", "rho_m", "cz", "alpha_deg", "e_rel", "rho", "Vdiv_expected"},
     {"S", "b", "ls", "ln", "eta", "kh", "G", "rho_m", "cz", "alpha_deg", "e_rel", "rho"},
     "0.22749999999999998",
     "28000000000.0",
     "5.5",
     "402.175",
     "0.2275",
     "",
     "",
     "",
     ""},
    {"full_naca",
     ModelKind::FullNaca,
     [] { return new VDivAirfoilGUI; },
     "TEST Primeri - Puni NACA aeroprofil",
     "Missile fin - NACA 0012 puni profil",
     {"S", "b", "ls", "ln", "eta", "naca_family", "naca_code", "G", "rho_m", "cz", "alpha_deg", "e_rel", "rho",
      "Vdiv_expected"},
     {"S", "b", "ls", "ln", "eta", "G", "rho_m", "cz", "alpha_deg", "e_rel", "rho"},
     "0.22749999999999998",
     "28000000000.0",
     "5.5",
     "4644.855",
     "0.2275",
     "NACA 4",
     "0012",
     "NACA 4",
     "0012"},
    {"naca_box",
     ModelKind::NacaBox,
     [] { return new VDivAirfoilBoxGUI; },
     "TEST Primeri - Torziona kutija u NACA aeroprofilu",
     "Piper Warrior - NACA 23015 kutija",
     {"S",     "b",  "ls", "ln", "eta", "naca_family", "naca_code", "x_front", "x_rear", "G",
      "rho_m", "t1", "t2", "t3", "t4",  "cz",          "alpha_deg", "e_rel",   "rho",    "Vdiv_expected"},
     {"S", "b", "ls", "ln", "eta", "x_front", "x_rear", "G", "rho_m", "t1", "t2", "t3", "t4", "cz", "alpha_deg",
      "e_rel", "rho"},
     "15.791599999999999",
     "26000000000.0",
     "5.0",
     "119.224",
     "15.7916",
     "NACA 5",
     "23015",
     "NACA 5",
     "23015"},
};

// "Jedrilica" as stored, every key a module can take.
const std::map<std::string, std::string> glider_texts = {
    {"b", "18.0"},       {"ls", "1.3"},      {"ln", "0.92"},         {"eta", "0.5"},    {"kh", "0.16"},
    {"x_front", "0.15"}, {"x_rear", "0.65"}, {"G", "26000000000.0"}, {"rho_m", "2700"}, {"t1", "0.001"},
    {"t2", "0.0008"},    {"t3", "0.001"},    {"t4", "0.0008"},       {"cz", "0.7"},     {"alpha_deg", "4.5"},
    {"e_rel", "0.22"},   {"rho", "1.225"},
};

// Item texts of a combo box, in index order.
Texts offered(const QComboBox* combo) {
  Texts texts;
  for (int i = 0; i < combo->count(); ++i) texts.push_back(combo->itemText(i).toStdString());
  return texts;
}

// The engine window of a module and what a user does in it.
struct Engine {
  // QPointer becomes null when the window is destroyed, which closed() relies on.
  QPointer<QWidget> window;

  // The case list is found again on each call by its object name, case_list.
  QComboBox* cases() const { return window->findChild<QComboBox*>("case_list"); }
  void choose(const std::string& name) const {
    const int index = cases()->findText(QString::fromStdString(name));
    // An ASSERT inside a void member only returns from choose; the calling test keeps running with
    // the failure recorded.
    ASSERT_GE(index, 0) << name;
    cases()->setCurrentIndex(index);
  }
  void press(const QString& text) const {
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
      // Clicks the first button whose text matches exactly; click() returns void, so this also
      // leaves the loop.
      if (button->text() == text) return button->click();
    }
    // Reached only when no button has that text.
    ADD_FAILURE() << "no button " << text.toStdString();
  }
  // (key, text) of the shown fields, top to bottom.
  std::vector<std::pair<std::string, std::string>> shown() const {
    std::vector<std::pair<std::string, std::string>> values;
    // Only line edits named "value" are read, each identified by its "key" property.
    for (const QLineEdit* field : window->findChildren<QLineEdit*>("value")) {
      values.emplace_back(field->property("key").toString().toStdString(), field->text().toStdString());
    }
    return values;
  }
  std::string shown(const std::string& key) const {
    for (const auto& [k, text] : shown()) {
      if (k == key) return text;
    }
    // A missing key gives a marker text that no expected value equals, so the comparison fails
    // readably.
    return "<not shown>";
  }
  bool closed() const {
    // A window removed with deleteLater is only destroyed when deferred deletes are processed.
    // Processing them here lets the QPointer clear before it is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return window.isNull();
  }
};

// Clicks the module's TEST command and finds the engine among the module's children by object
// name. The pointer is null when no engine was created, which SetUp asserts against.
Engine open_engine(ModuleWindow& module) {
  module.command_button("📚 TEST")->click();
  return {module.findChild<QWidget*>("CaseEngineWindow")};
}

class CaseEngineWindow : public ::testing::TestWithParam<ModuleRow> {
 protected:
  void SetUp() override {
    // Commands are registered before the module is built, and TearDown clears them so one test's
    // registrations do not reach the next.
    register_case_engine_commands();
    // The fixture owns the module; the engine is found as its child.
    module.reset(GetParam().open());
    engine = open_engine(*module);
    ASSERT_TRUE(engine.window);
  }
  void TearDown() override { clear_module_commands(); }

  std::string text(const std::string& key) const { return module->field_text(key); }
  bool has_profile() const { return !GetParam().validation_family.empty(); }

  // Message boxes raised during a test are collected in dialogs->boxes, which the tests count and
  // read.
  ui::ScopedDialogRecorder dialogs;
  std::unique_ptr<ModuleWindow> module;
  Engine engine;
};

TEST_P(CaseEngineWindow, OpensModalOverItsModuleWithTheValidationCaseFirstAndSelected) {
  const ModuleRow& row = GetParam();
  EXPECT_EQ(engine.window->windowTitle(), row.title);
  EXPECT_EQ(engine.window->parentWidget(), module.get());
  EXPECT_TRUE(engine.window->isVisible());
  EXPECT_NE(engine.window->windowModality(), Qt::NonModal);
  // The exact size 760 × 900 is part of what is checked.
  EXPECT_EQ(engine.window->size(), QSize(760, 900));
  Texts listed = {row.validation_case};
  // Expected list: the validation case followed by the eight general cases.
  listed.insert(listed.end(), general_cases.begin(), general_cases.end());
  EXPECT_EQ(offered(engine.cases()), listed);
  EXPECT_EQ(engine.cases()->currentIndex(), 0);
}

TEST_P(CaseEngineWindow, ShowsTheCaseInTheModulesFieldOrderWithStoredKinds) {
  const ModuleRow& row = GetParam();
  Texts keys;
  for (const auto& [key, text] : engine.shown()) keys.push_back(key);
  EXPECT_EQ(keys, row.shown_keys);
  EXPECT_EQ(engine.shown("S"), row.shown_S);
  EXPECT_EQ(engine.shown("G"), row.shown_G);
  EXPECT_EQ(engine.shown("rho_m"), "2700");
  EXPECT_EQ(engine.shown("alpha_deg"), row.shown_alpha);
  EXPECT_EQ(engine.shown("Vdiv_expected"), row.shown_expected);

  // Choosing another case refreshes the shown fields from that case.
  engine.choose("UAV (mali/srednji)");
  EXPECT_EQ(engine.shown("Vdiv_expected"), "201");
  EXPECT_EQ(engine.shown("b"), "3.0");
  if (has_profile()) {
    EXPECT_EQ(engine.shown("naca_family"), row.general_family);
    EXPECT_EQ(engine.shown("naca_code"), row.general_code);
  }
  const QString comment = engine.window->findChild<QPlainTextEdit*>("comment")->toPlainText();
  EXPECT_TRUE(comment.startsWith("Malo krilo i relativno kruta konstrukcija")) << comment.toStdString();
  // The comment is expected to hold more than one paragraph.
  EXPECT_TRUE(comment.contains("\n\n"));
}

TEST_P(CaseEngineWindow, TransferOfAGeneralCaseFillsTheModuleSelectsItsClassAndCloses) {
  const ModuleRow& row = GetParam();
  // The first output item is saved so the test can check later that the transfer ran no
  // calculation.
  const auto first_item = module->output_items().front().text;
  engine.choose("Jedrilica");
  engine.press("Prenesi");

  // Every entry the module has, in the stored kind; S recomputed from b, l_s, l_n.
  std::set<std::string> written;
  // Every entry except S must hold the glider's stored text exactly, for example "18.0", and not a
  // reformatted number.
  for (const auto& [key, entry] : module->entries()) {
    if (key == "S") continue;
    written.insert(key);
    EXPECT_EQ(entry->text().toStdString(), glider_texts.at(key)) << key;
  }
  // begin() + 1 skips S. The module's entries must be exactly the transfer keys, with none missing
  // and none extra.
  EXPECT_EQ(written, std::set<std::string>(row.transfer_keys.begin() + 1, row.transfer_keys.end()));
  // S is computed from the glider's span and chords: (1.3 + 0.92) / 2 × 18.0 = 1.11 × 18 = 19.98.
  EXPECT_EQ(text("S"), "19.98");
  // A general case also sets the aircraft class to its own name.
  EXPECT_EQ(module->field_text("aircraft_class"), "Jedrilica");
  if (has_profile()) {
    EXPECT_EQ(text("naca_family"), row.general_family);
    EXPECT_EQ(text("naca_code"), row.general_code);
  }
  // Nothing calculated, nothing else said.
  EXPECT_EQ(module->output_items().front().text, first_item);
  // Exactly one dialog: the information box confirming the transfer.
  ASSERT_EQ(dialogs->boxes.size(), 1u);
  EXPECT_EQ(dialogs->boxes[0].icon, ui::BoxIcon::Information);
  EXPECT_EQ(dialogs->boxes[0].title, "TEST Engine");
  EXPECT_EQ(dialogs->boxes[0].text, "Podaci za primer 'Jedrilica' su preneti u trenutni modul.");
  EXPECT_TRUE(engine.closed());
}

// The module's results of its previous inputs go with the transfer, and the page says why.
TEST_P(CaseEngineWindow, TransferClearsTheModulesResultsAndSaysWhy) {
  // The first engine is closed so the module can calculate. A new engine then transfers the
  // validation case, which is selected by default.
  engine.window->close();
  module->calculate();
  engine = open_engine(*module);
  engine.press("Prenesi");
  // After the transfer the module's output must be exactly the inputs-changed page for that case's
  // reason, with no leftover results.
  EXPECT_EQ(output_item_texts(module->output_items()),
            output_item_texts(page_items(inputs_changed_page(test_case_change_reason(GetParam().validation_case)))));
}

TEST_P(CaseEngineWindow, ValidationCaseSelectsFamilyThenItsCodeAndLeavesTheClass) {
  const ModuleRow& row = GetParam();
  // A class is set first to show that a validation case leaves it alone.
  module->selection("aircraft_class")->setCurrentText("Lovački avion");
  if (has_profile()) {
    // Start from the other family, so the transfer has to change the code list.
    module->set_selection_choices("naca_family", {"NACA 4", "NACA 5"},
                                  row.validation_family == "NACA 4" ? "NACA 5" : "NACA 4");
    // Refreshes the code list for the family chosen just above.
    module->update_naca_codes();
  }
  engine.press("Prenesi");
  EXPECT_EQ(module->field_text("aircraft_class"), "Lovački avion");
  // The module receives the short form of S, not the engine's full-precision text.
  EXPECT_EQ(text("S"), row.module_S);
  EXPECT_EQ(text("G"), row.shown_G);
  EXPECT_EQ(text("alpha_deg"), row.shown_alpha);
  if (has_profile()) {
    EXPECT_EQ(text("naca_family"), row.validation_family);
    EXPECT_EQ(text("naca_code"), row.validation_code);
    const Texts naca5 = {"23012", "23015", "23112", "24012", "25012"};
    const Texts naca4 = {"0012", "2412", "4412", "6409"};
    // The code list must be the validation family's list, which shows the family was set before
    // the code was chosen.
    EXPECT_EQ(offered(module->selection("naca_code")), row.validation_family == "NACA 5" ? naca5 : naca4);
  }
  // The expected speed is shown in the engine but must not land in any module entry.
  for (const auto& [key, entry] : module->entries()) EXPECT_NE(entry->text().toStdString(), row.shown_expected);
}

TEST_P(CaseEngineWindow, TransferWithoutASelectionWarnsAndWritesNothing) {
  const std::string before = text("b");
  // Index −1 leaves no case selected.
  engine.cases()->setCurrentIndex(-1);
  engine.press("Prenesi");
  ASSERT_EQ(dialogs->boxes.size(), 1u);
  EXPECT_EQ(dialogs->boxes[0].icon, ui::BoxIcon::Warning);
  EXPECT_EQ(dialogs->boxes[0].title, "Upozorenje");
  EXPECT_EQ(dialogs->boxes[0].text, "Izaberi test primer.");
  // The warning path writes nothing and keeps the engine open.
  EXPECT_EQ(text("b"), before);
  EXPECT_FALSE(engine.closed());
}

// Test names end with the module label, for example EveryModule/CaseEngineWindow.….torsion_box.
INSTANTIATE_TEST_SUITE_P(EveryModule, CaseEngineWindow, ::testing::ValuesIn(module_rows),
                         [](const auto& info) { return std::string(info.param.label); });

// The NACA box validation case, transferred, gives the module's speed for
// those inputs (the Piper Warrior case of tests/orvanta/model/naca_box_model_test.cpp).
TEST(CaseTransfer, PiperWarriorNacaBoxCaseGivesTheModulesSpeed) {
  ui::ScopedDialogRecorder dialogs;
  register_case_engine_commands();
  VDivAirfoilBoxGUI module;
  open_engine(module).press("Prenesi");
  // Calculates with the transferred inputs.
  module.command_button("🧮 Izračunaj")->click();
  bool found = false;
  for (const OutputItem& item : module.output_items()) {
    // The km/h figure is not 119.218 × 3.6 = 429.1848, which would round to 429.185. It has to
    // come from the unrounded speed.
    found = found || item.text == "V_D bez korekcije = 119.218 m/s = 429.186 km/h";
  }
  EXPECT_TRUE(found);
  // Only the transfer's information box is expected; the calculation adds none.
  EXPECT_EQ(dialogs->boxes.size(), 1u);  // only the transfer's information box
  // Without a fixture, the commands registered above are cleared by hand.
  clear_module_commands();
}

// A module window with an entry for every key a case can carry and a NACA
// profile whose code refresh offers the family's codes or fails on request.
class EveryFieldWindow : public ModuleWindow {
 public:
  // Adds one field for each glider key, plus S, Vdiv_expected and the two NACA selections, to a
  // window built through ModuleWindow's own layout path.
  explicit EveryFieldWindow(ModelKind kind) : ModuleWindow(kind, nullptr) {
    std::vector<FieldRow> fields;
    for (const auto& [key, text] : glider_texts) fields.push_back({QString::fromStdString(key), key});
    fields.push_back({"S", "S"});
    fields.push_back({"Vdiv_expected", "Vdiv_expected"});
    fields.push_back({"naca_family", "naca_family", {"NACA 4", "NACA 5"}});
    fields.push_back({"naca_code", "naca_code", {"0012", "2412", "4412", "6409"}});
    ModuleFrameLayout layout;
    layout.window_title = "fixture";
    layout.cards = {class_card(), {"SVA POLJA", fields}};
    open_with(layout);
    // Every entry starts as "x", so any entry a transfer skips still reads "x" afterwards.
    for (const auto& [key, entry] : entries()) entry->setText("x");
  }
  void show_gamma_analysis() override {}
  // Throws on request to simulate a failed refresh. Otherwise it offers the chosen family's codes
  // and selects the first one.
  void update_naca_codes() override {
    if (refresh_fails) throw std::runtime_error("lista nije dostupna");
    const std::vector<std::string> codes = naca_codes_of(field_text("naca_family"));
    set_selection_choices("naca_code", codes, codes.front());
  }
  bool refresh_fails = false;

 protected:
  // The pages are empty because these tests only use the fields.
  Page results_page() const override { return {}; }
  Page info_page() const override { return {}; }
  GraphicsPage graphics_page() const override { return {}; }
};

// For each module kind, the stored Jedrilica case is applied directly to a window that has every
// field. Only that kind's transfer keys may change, and every other entry must still read "x".
TEST(CaseTransfer, WritesExactlyTheModulesTransferKeys) {
  for (const ModuleRow& row : module_rows) {
    SCOPED_TRACE(row.label);
    EveryFieldWindow fixture(row.kind);
    const CaseEngineConfig& config = _test_engine_config(row.kind);
    for (const StoredCase& c : _test_engine_case_database(config)) {
      if (c.name == "Jedrilica") _test_engine_apply_case(fixture, c, config);
    }
    const std::set<std::string> transferred(row.transfer_keys.begin(), row.transfer_keys.end());
    for (const auto& [key, entry] : fixture.entries()) {
      // S is skipped because the transfer recomputes it.
      if (key == "S") continue;
      const std::string expected = transferred.count(key) ? glider_texts.at(key) : "x";
      EXPECT_EQ(entry->text().toStdString(), expected) << key;
    }
  }
}

TEST(CaseTransfer, AFailedCodeRefreshIsReportedAsAnErrorNeverAsSuccess) {
  ui::ScopedDialogRecorder dialogs;
  register_case_engine_commands();
  EveryFieldWindow module(ModelKind::NacaBox);
  module.refresh_fails = true;
  // The engine opens on the NACA box validation case, so pressing Prenesi transfers Piper Warrior.
  Engine engine = open_engine(module);
  engine.press("Prenesi");
  // The failure gives one critical box and no information box. It names the case and the refresh
  // error, and says the fields were already written.
  ASSERT_EQ(dialogs->boxes.size(), 1u);
  EXPECT_EQ(dialogs->boxes[0].icon, ui::BoxIcon::Critical);
  EXPECT_EQ(dialogs->boxes[0].title, "Greška");
  const QString& message = dialogs->boxes[0].text;
  EXPECT_TRUE(message.contains("Piper Warrior - NACA 23015 kutija")) << message.toStdString();
  EXPECT_TRUE(message.contains("lista nije dostupna")) << message.toStdString();
  EXPECT_TRUE(message.contains("Vrednosti polja su već upisane")) << message.toStdString();
  // The fields written before the refresh stay; the window stays open.
  EXPECT_EQ(module.field_text("b"), "10.67");
  EXPECT_EQ(module.field_text("naca_family"), "NACA 5");
  EXPECT_FALSE(engine.closed());
  clear_module_commands();
}

TEST(CaseTransfer, ACodeTheFamilyDoesNotOfferIsRefusedAndNotAdded) {
  VDivAirfoilGUI module;
  const StoredCase mixed{
      "mešani profil", {{"b", 10.0}, {"ls", 1.0}, {"ln", 0.5}, {"naca_family", "NACA 4"}, {"naca_code", "23015"}}, ""};
  try {
    _test_engine_apply_case(module, mixed, _test_engine_config(ModelKind::FullNaca));
    FAIL() << "the code was accepted";
  } catch (const InputError& error) {
    EXPECT_STREQ(error.what(), "NACA oznaka '23015' nije ponuđena za porodicu 'NACA 4'.");
  }
  // The code list is still NACA 4's list, so the refused code was not added to it.
  EXPECT_EQ(offered(module.selection("naca_code")), (Texts{"0012", "2412", "4412", "6409"}));
  EXPECT_EQ(module.field_text("naca_code"), "2412");  // checked before anything was written
  // b is still the module's default, so the code check ran before any field was written.
  EXPECT_EQ(module.field_text("b"), "10");
}

// The whole case is checked before the first field is written: a class the
// case names but the table lacks, or a value the model refuses, changes nothing.
TEST(CaseTransfer, ACaseThatCannotBeTransferredWholeChangesNoField) {
  // Copies the torsion-box Jedrilica case, renames it, and puts one extra key in front of its
  // values.
  const auto glider_with = [](std::string name, std::string key, CaseValue value) {
    const CaseEngineConfig& config = _test_engine_config(ModelKind::TorsionBox);
    StoredCase glider;
    for (const StoredCase& c : _test_engine_case_database(config)) {
      if (c.name == "Jedrilica") glider = c;
    }
    glider.name = std::move(name);
    glider.values.emplace(glider.values.begin(), std::move(key), std::move(value));  // found first
    return glider;
  };
  // Worked refusals: a class missing from the table, a negative kh, and l_n = 1.5 above the
  // glider's l_s = 1.3.
  const std::pair<StoredCase, std::string> refused[] = {
      {glider_with("balon", "aircraft_class", std::string("Balon")), "Klasa letelice 'Balon' nije u tabeli klasa."},
      {glider_with("bez kutije", "kh", -0.12), "Veličina kh (relativna debljina hbar) ne sme biti negativna."},
      {glider_with("širi vrh", "ln", 1.5), "Za trenutni integral pretpostavljeno je sužavanje krila: l_n ≤ l_s."},
  };
  for (const auto& [test_case, message] : refused) {
    SCOPED_TRACE(test_case.name);
    // The tip-chord case runs in the solid-rectangle module, and the other two run in the torsion
    // box.
    const ModelKind kind = test_case.name == "širi vrh" ? ModelKind::SolidRect : ModelKind::TorsionBox;
    std::unique_ptr<ModuleWindow> module;
    if (kind == ModelKind::SolidRect) {
      module = std::make_unique<VDivSolidRectGUI>();
    } else {
      module = std::make_unique<VDivGUI>();
    }
    // Index 0 is the first class, which the check at the end expects to remain.
    module->selection("aircraft_class")->setCurrentIndex(0);
    try {
      _test_engine_apply_case(*module, test_case, _test_engine_config(kind));
      ADD_FAILURE() << "transferred";
    } catch (const InputError& error) {
      EXPECT_EQ(error.what(), message);
    }
    // b, S and the class still hold the module's defaults, so no field was written before the
    // refusal.
    EXPECT_EQ(module->field_text("b"), "10");
    EXPECT_EQ(module->field_text("S"), "6.5");
    EXPECT_EQ(module->field_text("aircraft_class"), "UAV (mali/srednji)");
  }
}

}  // namespace
}  // namespace orvanta
