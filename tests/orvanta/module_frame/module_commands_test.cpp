// Features plug their commands into the module frame: a registered action
// enables its button and runs on the window it was pressed in.
#include "orvanta/module_frame/module_commands.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "orvanta/module_frame/module_window.h"

namespace orvanta {
namespace {

// The smallest module window: the span and chord fields and the command grid.
class FixtureWindow : public ModuleWindow {
 public:
  // No parent widget. One card holding the planform fields, including span "b", is enough for
  // open_with to build the window and its command grid.
  explicit FixtureWindow(ModelKind kind) : ModuleWindow(kind, nullptr) {
    ModuleFrameLayout layout;
    layout.window_title = "fixture";
    layout.cards = {{"GEOMETRIJA KRILA", planform_fields()}};
    open_with(layout);
  }
  void show_gamma_analysis() override {}
  // Counts calls so a test can see that a registered action reached this window.
  void update_naca_codes() override { ++code_refreshes; }
  int code_refreshes = 0;

 protected:
  // Empty pages satisfy the abstract interface; none of these tests reads them.
  Page results_page() const override { return {}; }
  Page info_page() const override { return {}; }
  GraphicsPage graphics_page() const override { return {}; }
};

class ModuleCommands : public ::testing::Test {
 protected:
  // Registered actions are cleared after each test so none carries into the next test's windows.
  void TearDown() override { clear_module_commands(); }
};

// With nothing registered, all six command buttons exist but are disabled.
TEST_F(ModuleCommands, UnregisteredCommandsStayDisabled) {
  FixtureWindow window(ModelKind::TorsionBox);
  for (ModuleCommand command : {ModuleCommand::Report, ModuleCommand::ViewReport, ModuleCommand::CaseEngine,
                                ModuleCommand::ParamStudy, ModuleCommand::SaveInputs, ModuleCommand::OpenInputs}) {
    // Buttons are looked up by the text module_command_text gives the command.
    QPushButton* button = window.command_button(module_command_text(command));
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isEnabled());
  }
}

// A registered command's shortcut presses its button from any field.
TEST_F(ModuleCommands, TheShortcutsRunTheRegisteredCaseFileCommandsFromAnyField) {
  // The action is registered before the window is built, as in every test here.
  int saves = 0;
  register_module_command(ModuleCommand::SaveInputs, [&](ModuleWindow&) { ++saves; });
  FixtureWindow window(ModelKind::TorsionBox);
  window.show();
  // The window must be the active window for the key click to reach the Ctrl+S shortcut from
  // inside the span field.
  QApplication::setActiveWindow(&window);
  QTest::keyClick(window.entry("b"), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(saves, 1);
  // The tooltip names the shortcut in parentheses.
  EXPECT_EQ(window.command_button(module_command_text(ModuleCommand::SaveInputs))->toolTip(),
            "Sačuvaj ulazne veličine u fajl (Ctrl+S)");
}

// Both a shared Report action and one for TorsionBox only are registered. The box window records
// 't' and the solid window falls back to 's'. Each entry stores the window the button was pressed
// in.
TEST_F(ModuleCommands, ARegisteredActionRunsOnThePressedWindowAndAModelActionWinsOverTheShared) {
  std::vector<std::pair<const ModuleWindow*, char>> calls;
  register_module_command(ModuleCommand::Report, [&](ModuleWindow& w) { calls.emplace_back(&w, 's'); });
  register_module_command(ModuleCommand::Report, ModelKind::TorsionBox,
                          [&](ModuleWindow& w) { calls.emplace_back(&w, 't'); });
  FixtureWindow box(ModelKind::TorsionBox);
  FixtureWindow solid(ModelKind::SolidRect);
  box.command_button("📄 Izveštaj")->click();
  solid.command_button("📄 Izveštaj")->click();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0], std::make_pair(static_cast<const ModuleWindow*>(&box), 't'));
  EXPECT_EQ(calls[1], std::make_pair(static_cast<const ModuleWindow*>(&solid), 's'));
  // The test command has no action registered here, so its button stays disabled.
  EXPECT_FALSE(solid.command_button("📚 TEST")->isEnabled());
}

TEST_F(ModuleCommands, TheCaseEngineCanRefreshTheNacaCodesOfAnyModule) {
  // The action calls the virtual on whichever window it runs on, so the fixture's counter records
  // the call.
  register_module_command(ModuleCommand::CaseEngine, [](ModuleWindow& w) { w.update_naca_codes(); });
  FixtureWindow window(ModelKind::FullNaca);
  window.command_button("📚 TEST")->click();
  EXPECT_EQ(window.code_refreshes, 1);
}

}  // namespace
}  // namespace orvanta
