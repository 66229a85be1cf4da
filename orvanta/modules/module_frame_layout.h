#pragma once
// What a module window puts into the shared frame: header subtitle, input
// cards from a table of (label, key) and the command grid from a table of
// (text, action).
#include <functional>
#include <string>
#include <vector>

#include <QString>

namespace orvanta {

struct InputFieldSpec {
  QString label;
  std::string key;
  // Non-empty: a read-only drop-down list offering these texts (class, NACA
  // family, NACA code); empty: an entry field.
  std::vector<std::string> choices = {};
};

struct InputCardSpec {
  QString title;
  std::vector<InputFieldSpec> fields;
};

struct CommandSpec {
  QString text;
  std::function<void()> action;  // none: the button is shown disabled
};

enum class PanelTitleAlign { Left, Centre };

struct ModuleFrameLayout {
  QString window_title;
  QString subtitle;
  std::vector<InputCardSpec> cards;
  std::vector<CommandSpec> commands;  // four per row, in grid order
  PanelTitleAlign panel_titles = PanelTitleAlign::Left;
};

// The drop-down choices of the aircraft class, in table order.
std::vector<std::string> aircraft_class_choices();

// Cards and field groups that several module windows share.
InputCardSpec class_card();
std::vector<InputFieldSpec> planform_fields();        // S (computed), b, l_s, l_n, eta
std::vector<InputFieldSpec> spar_fields();            // x1/c, x2/c
std::vector<InputFieldSpec> material_fields();        // G, rho_m
std::vector<InputFieldSpec> wall_thickness_fields();  // t1 to t4
InputCardSpec aerodynamics_card();
InputCardSpec flight_conditions_card();

template <typename... Groups>
std::vector<InputFieldSpec> join_fields(std::vector<InputFieldSpec> first, const Groups&... rest) {
  (first.insert(first.end(), rest.begin(), rest.end()), ...);
  return first;
}

}  // namespace orvanta
