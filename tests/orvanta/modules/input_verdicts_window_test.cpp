// The shared input table in the module windows: a refused input ends in the
// error box with the model's message, a doubtful one computes with the
// warning as a line under the results and under the drawing, a usual one
// computes without it.
#include <gtest/gtest.h>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "common/ui/dialog_recorder.h"
#include "orvanta/module_frame/module_window.h"
#include "orvanta/modules/module_factory.h"
#include "tests/input_verdicts.h"

namespace orvanta {
namespace {

using test_support::Verdict;

std::vector<std::string> warning_lines(const std::vector<OutputItem>& items) {
  std::vector<std::string> lines;
  for (const OutputItem& item : items) {
    if (item.text.starts_with("Upozorenje: ")) {
      EXPECT_EQ(item.kind, OutputKind::Emphasis) << item.text;
      lines.push_back(item.text);
    }
  }
  return lines;
}

TEST(ModuleWindowInputVerdicts, RefusedWarnedAndUsualInputsAsTheTableSays) {
  for (const test_support::InputVerdict& row : test_support::input_verdicts()) {
    const auto kind = model_kind_from_cli_name(row.model);
    // The window rows: what a user can type (a span or chord below zero empties S there instead).
    if (!kind || row.inputs.front().first == "naca_code" || row.inputs.front().first == "naca_family" ||
        (row.verdict == Verdict::Refused && row.said.starts_with("Veličina"))) {
      continue;
    }
    SCOPED_TRACE(test_support::describe(row));
    ui::ScopedDialogRecorder dialogs;
    const std::unique_ptr<ModuleWindow> window(static_cast<ModuleWindow*>(open_module_window(*kind, nullptr)));
    for (const auto& [key, text] : row.inputs) {
      window->entry(key)->setText(QString::fromStdString(text));
    }
    window->refresh_surface_field();
    window->command_button("🧮 Izračunaj")->click();
    if (row.verdict == Verdict::Refused) {
      ASSERT_EQ(dialogs->boxes.size(), 1u);
      EXPECT_EQ(dialogs->boxes[0].title, "Greška");
      EXPECT_EQ(dialogs->boxes[0].text.toStdString(), row.said);
      continue;
    }
    ASSERT_TRUE(dialogs->boxes.empty()) << dialogs->boxes[0].text.toStdString();
    const std::vector<std::string> results_warnings = warning_lines(window->output_items());
    window->command_button("📐 Grafika")->click();
    EXPECT_EQ(warning_lines(window->output_items()), results_warnings);
    if (row.verdict == Verdict::Warned) {
      ASSERT_EQ(results_warnings.size(), 1u);
      EXPECT_TRUE(results_warnings[0].starts_with("Upozorenje: " + row.said + " = ")) << results_warnings[0];
    } else {
      EXPECT_TRUE(results_warnings.empty()) << results_warnings.front();
    }
  }
}

}  // namespace
}  // namespace orvanta
