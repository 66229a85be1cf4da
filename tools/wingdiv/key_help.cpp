#include "tools/wingdiv/key_help.h"

#include <fmt/format.h>

#include "common/units/dimension.h"
#include "orvanta/model/aircraft_classes.h"
#include "tools/wingdiv/input_keys.h"

namespace wingdiv {
namespace {

std::string key_table(const std::vector<InputKey>& keys) {
  std::string text = fmt::format("  {:<15} {:<6} {:<24} {}\n", "KEY", "UNIT", "DEFAULT", "MEANING");
  for (const InputKey& key : keys) {
    text += fmt::format("  {:<15} {:<6} {:<24} {}\n", key.key, key.unit_shown, key.default_text, key.meaning);
  }
  return text;
}

std::string unit_lines() {
  return "A number may carry a unit of its key's dimension (t1=1mm, G=27.69GPa, rho=1.2kg/m3):\n"
         "  length " +
         units::unit_list(units::Dimension::Length) + "; modulus and pressure " +
         units::unit_list(units::Dimension::Pressure) + ";\n  density " + units::unit_list(units::Dimension::Density) +
         "; speed " + units::unit_list(units::Dimension::Speed) + ".\n";
}

std::string class_lines() {
  std::string text = "Aircraft classes (--class NAME; 'wingdiv classes' gives gamma and range):\n";
  for (const orvanta::ClassCorrection& c : orvanta::get_class_corrections()) text += "  " + c.name + "\n";
  return text;
}

std::string all_models_keys() {
  std::string text = "Models and their keys ('wingdiv section MODEL --help' gives units and defaults):\n";
  for (orvanta::ModelKind kind : orvanta::all_model_kinds) {
    std::string keys;
    for (const InputKey& key : section_keys(kind)) keys += " " + key.key;
    text += "  " + std::string(orvanta::model_cli_name(kind)) + ":" + keys + "\n";
  }
  return text;
}

std::string section_keys_help(const std::string& model) {
  const auto kind = orvanta::model_kind_from_cli_name(model);
  if (!kind) return all_models_keys();
  return "Keys of " + model + " (S is computed from b, ls and ln):\n" + key_table(section_keys(*kind));
}

std::string sweep_lines(Command command) {
  const std::string results = command == Command::SweepSection ? "V_div, V_div_corr, mass_wing" : "q_D, V_D";
  return "KEY=FROM:TO:STEP sweeps a number key from FROM to TO, both ends included; several ranges\n"
         "give every combination. A range whose ends carry a unit needs a STEP with one (t1=1mm:3mm:0.5mm).\n"
         "Each row: the swept keys, " +
         results +
         " and error.\n"
         "Exit status 0 when every point computed, 1 when any failed.\n";
}

std::string galerkin_keys_help(Command command) {
  return "Keys (unset keys take the reference wing's values):\n" + key_table(command_keys(command));
}

}  // namespace

std::string key_help(Command command, const std::string& model) {
  switch (command) {
    case Command::Section: return section_keys_help(model) + unit_lines() + class_lines();
    case Command::SweepSection: return sweep_lines(command) + section_keys_help(model) + unit_lines() + class_lines();
    case Command::Galerkin: return galerkin_keys_help(command) + unit_lines();
    case Command::SweepGalerkin: return sweep_lines(command) + galerkin_keys_help(command) + unit_lines();
    case Command::Compare:
      return "Keys (the Galerkin wing's, and eta and the class of the characteristic section):\n" +
             key_table(command_keys(command)) + unit_lines() + class_lines();
    case Command::Envelope:
      return "One row per altitude of the standard atmosphere from 0 to H: h, T, p, rho, a, the divergence\n"
             "Mach number M_D, V_D TAS and EAS, and with a dive speed the margin V_D EAS / (1.2 V_DD).\n"
             "The air is the atmosphere's, so the wing takes no rho; no twist, so no alpha_deg or Cmac.\n" +
             galerkin_keys_help(command) + unit_lines();
    case Command::Classes: return {};
  }
  return {};
}

std::string sweep_help() {
  return "Sweeps of a section model and of the Galerkin wing, one calculation per point.\n\n"
         "sweep section MODEL:\n" +
         sweep_lines(Command::SweepSection) + all_models_keys() + "\nsweep galerkin:\n" +
         sweep_lines(Command::SweepGalerkin) + galerkin_keys_help(Command::SweepGalerkin) + unit_lines();
}

}  // namespace wingdiv
