#pragma once
// What a module window puts into the shared frame: header subtitle and input
// cards from a table of (label, key). The frame builds the command grid from
// its table of (text, action).
#include <functional>
#include <string>
#include <vector>

#include <QKeySequence>
#include <QString>

namespace orvanta {

struct FieldRow {
  QString label;
  std::string key;
  // Non-empty: a read-only drop-down list offering these texts (class, NACA
  // family, NACA code); empty: an entry field.
  std::vector<std::string> choices = {};
};

struct InputCard {
  QString title;
  std::vector<FieldRow> fields;
};

struct CommandButton {
  QString text;
  std::function<void()> action;  // none: the button is shown disabled
  QString tooltip = {};
  QKeySequence shortcut = {};  // works anywhere in the window while the button is enabled
};

// What a module shows in the command grid besides the common commands.
enum class StudyCommand { Shown, Absent };

enum class PanelTitleAlign { Left, Centre };

struct ModuleFrameLayout {
  QString window_title;
  QString subtitle;
  std::vector<InputCard> cards;
  StudyCommand study = StudyCommand::Shown;  // "📊 Param Study" in the command grid
  PanelTitleAlign panel_titles = PanelTitleAlign::Left;
};

// The drop-down choices of the aircraft class, in table order.
std::vector<std::string> aircraft_class_choices();

// Cards and field groups that several module windows share.
InputCard class_card();
std::vector<FieldRow> planform_fields();        // S (computed), b, l_s, l_n, eta
std::vector<FieldRow> spar_fields();            // x1/c, x2/c
std::vector<FieldRow> material_fields();        // G, rho_m
std::vector<FieldRow> wall_thickness_fields();  // t1 to t4
InputCard aerodynamics_card();
InputCard flight_conditions_card();

template <typename... Groups>
std::vector<FieldRow> join_fields(std::vector<FieldRow> first, const Groups&... rest) {
  (first.insert(first.end(), rest.begin(), rest.end()), ...);
  return first;
}

}  // namespace orvanta
