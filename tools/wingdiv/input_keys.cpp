/*
 * Builds the KEY=VALUE keys each calculation reads, from the section models' input fields and the
 * Galerkin wing's parameter fields. Each key's help text comes from one shared meanings table, and
 * its unit comes from the model or the solver. The section key lists and the Galerkin list are
 * each built once, on first use, in function-local statics. command_keys copies the Galerkin list,
 * removes the wing fields a command does not read and, for compare only, adds eta and
 * aircraft_class. unread_case_fields draws on the same per-command list, so the keys a command
 * refuses match the case fields it skips without a warning.
 */
#include "tools/wingdiv/input_keys.h"

#include <algorithm>
#include <array>
#include <map>

#include "common/units/unit_text.h"
#include "common/units/usual_range.h"
#include "orvanta/model/input_fields.h"
#include "orvanta/model/input_units.h"
#include "quellis/solver/parameter_fields.h"
#include "quellis/solver/parameter_units.h"

namespace wingdiv {
namespace {

// Help text for one key; an empty plain_unit leaves the help unit to the key's unit, set in
// make_key.
struct Meaning {
  std::string_view text;
  std::string_view plain_unit;  // the unit a plain number is counted in, for the help
  bool integer = false;         // a count
};

// One meaning per key: a key means the same quantity in every calculation.
const std::map<std::string_view, Meaning>& meanings() {
  // Every key that a model field or a wing field yields must be listed here: make_key looks it up
  // with at(), which throws std::out_of_range for a missing key.
  static const std::map<std::string_view, Meaning> table = {
      {"cz", {"lift coefficient C_z", "-"}},
      {"alpha_deg", {"angle of attack", "deg"}},
      {"b", {"wing span", ""}},
      {"ls", {"root chord", ""}},
      {"ln", {"tip chord", ""}},
      {"kh", {"relative thickness h/c", "-"}},
      {"x_front", {"front spar position x1/c", "-"}},
      {"x_rear", {"rear spar position x2/c", "-"}},
      {"G", {"shear modulus", ""}},
      {"rho_m", {"material density", ""}},
      {"t1", {"front wall thickness", ""}},
      {"t2", {"upper skin thickness", ""}},
      {"t3", {"rear wall thickness", ""}},
      {"t4", {"lower skin thickness", ""}},
      {"rho", {"air density", ""}},
      {"eta", {"characteristic section y/(b/2)", "-"}},
      {"e_rel", {"relative distance |x_SC - x_AC|/c", "-"}},
      {"aircraft_class", {"aircraft class; 'wingdiv classes' lists them", "text"}},
      {"naca_family", {"profile family: NACA 4 or NACA 5", "text"}},
      {"naca_code", {"profile code: 2412, 23012, ...", "text"}},
      {"L", {"semi-span", ""}},
      {"Cr", {"root chord", ""}},
      {"Ct", {"tip chord", ""}},
      {"h_rel", {"box height h/c", "-"}},
      {"t", {"wall thickness, all four walls", ""}},
      {"G_GPa", {"shear modulus in GPa (or G in Pa)", ""}},
      {"ag", {"lift-curve slope", "1/rad"}},
      {"e", {"moment arm e/c", "-"}},
      {"Cmac", {"moment coefficient about the a.c.", "-"}},
      {"M", {"number of Galerkin functions, 1 to 6", "-", true}},
  };
  return table;
}

InputKey make_key(std::string_view key, std::string_view default_text, const units::KeyUnit* unit) {
  const Meaning meaning = meanings().at(key);
  // The typed key and the field it sets start as the same name; only shear_modulus_in_pa gives
  // them different ones. field_unit stays empty until a unit is known.
  InputKey made{std::string(key),
                std::string(key),
                std::nullopt,
                "",
                std::string(default_text),
                std::string(meaning.text),
                std::string(meaning.plain_unit),
                meaning.integer};
  // A null unit marks a text key: unit stays empty, so its value is read as text, and the help
  // keeps the table's "text".
  if (unit) {
    made.unit = *unit;
    made.field_unit = std::string(unit->base_unit);
    // A unit with an empty base unit keeps the table's help unit, such as "-" for a ratio.
    if (!unit->base_unit.empty()) made.unit_shown = std::string(unit->base_unit);
  }
  return made;
}

// G typed in Pa sets the GPa field: the same key means the same quantity in
// the same unit in every calculation.
InputKey shear_modulus_in_pa(const InputKey& in_gpa) {
  // A bare number is read in Pa, while field and field_unit are copied from the GPa key, so the
  // number is converted into the unit G_GPa holds.
  const units::KeyUnit in_pa{"G", units::Dimension::Pressure, "Pa", units::usual::shear_modulus};
  std::string default_text = in_gpa.default_text;
  // The default is written in GPa and then rewritten as Pa text: a default of "26" becomes "26GPa"
  // before the conversion.
  default_text.append("GPa");
  // The eighth member, integer, is left at false.
  return {
      "G", in_gpa.field, in_pa, in_gpa.field_unit, units::to_base_unit_text(in_pa, default_text).text, "shear modulus",
      "Pa"};
}

// The wing's fields a command has no use for.
std::vector<std::string_view> unread_wing_fields(Command command) {
  // Every command not named here, galerkin among them, reads every wing field.
  switch (command) {
    case Command::Envelope: return {"rho", "alpha_deg", "Cmac"};
    case Command::SweepGalerkin: return {"alpha_deg", "Cmac"};
    case Command::Compare: return {"Cmac"};
    default: return {};
  }
}

std::vector<InputKey> model_keys(orvanta::ModelKind kind) {
  std::vector<InputKey> keys;
  for (const orvanta::InputField& field : orvanta::input_fields(kind)) {
    // S is computed from b, ls and ln, so it is never a key.
    if (field.key == "S") continue;
    keys.push_back(
        make_key(field.key, field.default_text, field.is_text ? nullptr : orvanta::find_input_unit(field.key)));
  }
  return keys;
}

std::vector<InputKey> wing_keys() {
  std::vector<InputKey> keys;
  const auto& fields = quellis::parameter_fields();
  for (const quellis::ParameterField& field : fields) {
    // Only the fields listed before V_max become keys, so the order of parameter_fields decides
    // which fields are keys.
    if (field.key == "V_max") break;  // the display settings follow the wing
    const InputKey key = make_key(field.key, field.default_text, quellis::find_parameter_unit(field.key));
    // The Pa key goes in ahead of the GPa key, so "G" comes first in the help table and both keys
    // set G_GPa.
    if (field.key == "G_GPa") keys.push_back(shear_modulus_in_pa(key));
    keys.push_back(key);
  }
  return keys;
}

}  // namespace

// Every call of a calculation reads its keys, so they are built once.
const std::vector<InputKey>& section_keys(orvanta::ModelKind kind) {
  // The array is indexed by the ModelKind's value, so its order must follow the enumerators; at()
  // throws for a value of four or more.
  static const std::array<std::vector<InputKey>, 4> keys = {
      model_keys(orvanta::ModelKind::TorsionBox), model_keys(orvanta::ModelKind::SolidRect),
      model_keys(orvanta::ModelKind::FullNaca), model_keys(orvanta::ModelKind::NacaBox)};
  return keys.at(static_cast<std::size_t>(kind));
}

const std::vector<InputKey>& galerkin_keys() {
  static const std::vector<InputKey> keys = wing_keys();
  return keys;
}

std::vector<InputKey> command_keys(Command command) {
  // Both this function and unread_case_fields go through case_command, so each command gets the
  // same keys and skipped fields as the command it maps to.
  command = case_command(command);
  std::vector<InputKey> keys = galerkin_keys();
  const std::vector<std::string_view> unread = unread_wing_fields(command);
  // The match is on field, not on key, so dropping a field also drops every key that sets it.
  std::erase_if(keys, [&unread](const InputKey& key) {
    return std::find(unread.begin(), unread.end(), key.field) != unread.end();
  });
  // Only compare reads anything beyond the wing's own keys.
  if (command != Command::Compare) return keys;
  const auto eta = orvanta::find_input_field(orvanta::ModelKind::TorsionBox, "eta");
  keys.push_back(make_key("eta", eta->default_text, orvanta::find_input_unit("eta")));
  keys.push_back(make_key("aircraft_class", orvanta::default_aircraft_class, nullptr));
  return keys;
}

const InputKey* find_key(const std::vector<InputKey>& keys, std::string_view key) {
  // A linear search on the typed key; the first match wins. The pointer stays valid only while
  // `keys` is unchanged.
  const auto found = std::find_if(keys.begin(), keys.end(), [key](const InputKey& k) { return k.key == key; });
  return found == keys.end() ? nullptr : &*found;
}

std::vector<std::string> unread_case_fields(Command command) {
  command = case_command(command);
  // Section commands skip only S; the longer list applies to the commands built on the Galerkin
  // wing.
  if (command == Command::Section || command == Command::SweepSection) return {"S"};
  std::vector<std::string> fields = {"V_max", "graphs"};
  for (std::string_view field : unread_wing_fields(command)) fields.emplace_back(field);
  return fields;
}

}  // namespace wingdiv
