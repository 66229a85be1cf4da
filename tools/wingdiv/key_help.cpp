/*
 * Assembles the help text that lists what a subcommand reads. It builds the key tables from the
 * key lists in input_keys and adds fixed paragraphs on units, aircraft classes, sweeps and
 * batches. key_help chooses the pieces by command. A batch command prepends the batch paragraph
 * and then recurses with the command returned by case_command. batch_help and sweep_help name no
 * model, so they list the keys of every model.
 */
#include "tools/wingdiv/key_help.h"

#include <fmt/format.h>

#include "common/units/dimension.h"
#include "orvanta/model/aircraft_classes.h"
#include "tools/wingdiv/input_keys.h"

namespace wingdiv {

std::string key_table(const std::vector<InputKey>& keys) {
  // The header and the rows share the same widths. fmt pads a value but never cuts it, so a longer
  // value pushes the later columns to the right.
  std::string text = fmt::format("  {:<15} {:<6} {:<24} {}\n", "KEY", "UNIT", "DEFAULT", "MEANING");
  for (const InputKey& key : keys) {
    text += fmt::format("  {:<15} {:<6} {:<24} {}\n", key.key, key.unit_shown, key.default_text, key.meaning);
  }
  return text;
}

std::string unit_lines() {
  // The unit lists come from the units library, so the help names the units that library provides
  // for each dimension.
  return "A number may carry a unit of its key's dimension (t1=1mm, G=27.69GPa, rho=1.2kg/m3):\n"
         "  length " +
         units::unit_list(units::Dimension::Length) + "; modulus and pressure " +
         units::unit_list(units::Dimension::Pressure) + ";\n  density " + units::unit_list(units::Dimension::Density) +
         "; speed " + units::unit_list(units::Dimension::Speed) + ".\n";
}

namespace {

std::string class_lines() {
  std::string text = "Aircraft classes (--class NAME; 'wingdiv classes' gives gamma and range):\n";
  // Only the class names are listed, in the order get_class_corrections returns them.
  for (const orvanta::ClassCorrection& c : orvanta::get_class_corrections()) text += "  " + c.name + "\n";
  return text;
}

std::string all_models_keys() {
  std::string text = "Models and their keys ('wingdiv section MODEL --help' gives units and defaults):\n";
  // Each model gets only its key names, without S, since section_keys leaves S out.
  for (orvanta::ModelKind kind : orvanta::all_model_kinds) {
    std::string keys;
    for (const InputKey& key : section_keys(kind)) keys += " " + key.key;
    text += "  " + std::string(orvanta::model_cli_name(kind)) + ":" + keys + "\n";
  }
  return text;
}

std::string section_keys_help(const std::string& model) {
  const auto kind = orvanta::model_kind_from_cli_name(model);
  // An empty or unrecognised model name gets the list of every model instead of an error.
  if (!kind) return all_models_keys();
  return "Keys of " + model + " (S is computed from b, ls and ln):\n" + key_table(section_keys(*kind));
}

std::string sweep_lines(Command command) {
  // SweepSection gets the section results; every other command gets the Galerkin results.
  const std::string results = command == Command::SweepSection ? "V_div, V_div_corr, mass_wing" : "q_D, V_D";
  return "KEY=FROM:TO:STEP sweeps a number key from FROM to TO, both ends included; KEY=V1,V2,... takes\n"
         "the values listed (also a text key: aircraft_class=Jedrilica,\"Lovački avion\"). Several swept keys\n"
         "give every combination, the last one changing fastest, up to 100000000 points. A range whose ends\n"
         "carry a unit needs a STEP with one (t1=1mm:3mm:0.5mm).\n"
         "Each row: the swept keys, " +
         results +
         " and error; the rows are written as they are computed, on\n"
         "every core (--jobs N), in the same order and to the same bytes whatever N.\n"
         "Exit status 0 when every point computed, 1 when any failed.\n";
}

std::string batch_lines() {
  return "Each case is one line of standard input (or --input FILE): a JSON object of keys\n"
         "({\"L\": 4.5, \"G\": \"26GPa\"}, JSON lines) or a CSV record under a header of keys (L,G). A value\n"
         "reads as it does typed, with or without a unit; an empty field or null leaves the key out.\n"
         "KEY=VALUE here and --case apply to every case; a case's keys override them. Blank lines are skipped.\n"
         "One result per case in order, on every core (--jobs N): JSON lines, each the document of --json\n"
         "with \"error\", or CSV, the command's columns and error (envelope: line, then one record per\n"
         "altitude); as the input unless --json or --csv. A case that fails gives its message in its\n"
         "row and the batch goes on; its warnings name its line. Exit status 0 when every case computed,\n"
         "1 when any failed.\n";
}

std::string galerkin_keys_help(Command command) {
  // The table is filtered by command, so the help lists only the keys that command accepts.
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
    // classes reads no keys, so it has no key help.
    case Command::Classes: return {};
    case Command::BatchSection:
    case Command::BatchGalerkin:
    case Command::BatchCompare:
    // The recursion ends only if case_command returns a command that is not a batch command.
    case Command::BatchEnvelope: return batch_lines() + key_help(case_command(command), model);
  }
  // Reached only for a value outside the listed enumerators.
  return {};
}

std::string batch_help() {
  // With no command named, every model's key names are listed, and the reader is pointed to the
  // per-command help for units and defaults.
  return "Batches of cases, one calculation per line of the input.\n\n" + batch_lines() + "\n" + all_models_keys() +
         "'wingdiv batch COMMAND --help' gives the keys of each command.\n";
}

std::string sweep_help() {
  // Both sweeps are described; section keys are listed for every model, since no model is named.
  return "Sweeps of a section model and of the Galerkin wing, one calculation per point.\n\n"
         "sweep section MODEL:\n" +
         sweep_lines(Command::SweepSection) + all_models_keys() + "\nsweep galerkin:\n" +
         sweep_lines(Command::SweepGalerkin) + galerkin_keys_help(Command::SweepGalerkin) + unit_lines();
}

}  // namespace wingdiv
