/*
 * Builds the docstrings of the module's calculation functions. Each one joins a fixed signature
 * and description, the shared input paragraphs (with the array paragraph only for the _many
 * variants) and a key table. The table is generated from the calculator's own key lists, so the
 * keys the docstrings list follow the keys the command line accepts. Section docstrings list the
 * keys of every model kind. The others list the keys of one command. Every call rebuilds its
 * string from these pieces.
 */
#include "python/key_docstrings.h"

#include "orvanta/model/model_kind.h"
#include "tools/wingdiv/input_keys.h"
#include "tools/wingdiv/key_help.h"

namespace wingdiv_python {
namespace {

using wingdiv::Command;

// Shared paragraph that follows the signature in every docstring built below, ahead of the key
// tables.
constexpr const char* inputs_lines =
    "Inputs by the calculator's keys: a number in the unit shown (SI), or a text\n"
    "with a unit (t1=\"1mm\", G=\"27.69GPa\"); None leaves a key at its default.\n"
    "A refused value raises InputError (its key in .key), a failed solve\n"
    "CalculationError.\n\n";

// Used only by section_many_doc and galerkin_many_doc, where it comes before inputs_lines so the
// array rules are read first.
constexpr const char* many_lines =
    "Each input is one value or an array (NumPy array, list); the arrays broadcast\n"
    "as NumPy broadcasts them. Returns a Result of NumPy arrays of the broadcast\n"
    "shape, one per number column of the calculator's CSV; 'error': the point's\n"
    "message, empty where it computed (its numbers are then NaN); and 'warning':\n"
    "the point's warnings about its inputs (the scalar call's warnings), one per\n"
    "line, empty where there are none or the point failed. The Result's warnings\n"
    "are those of the inputs given one value. The points are computed on `jobs`\n"
    "threads (every core by default) without the GIL.\n\n";

// One table per model kind, in the order of all_model_kinds, each headed by the model's
// command-line name. The unit lines are appended once at the end, not after each table, so a new
// model kind gets its table here with no change to this function.
std::string section_tables() {
  std::string text;
  for (orvanta::ModelKind kind : orvanta::all_model_kinds) {
    text += "Keys of " + std::string(orvanta::model_cli_name(kind)) + " (S is computed from b, ls and ln):\n" +
            wingdiv::key_table(wingdiv::section_keys(kind));
  }
  return text + wingdiv::unit_lines();
}

// The command selects the key list: galerkin, galerkin_many and twist pass Galerkin because they
// read the same wing, while compare and envelope pass their own commands.
std::string galerkin_table(Command command) {
  return "Keys (unset keys take the reference wing's values):\n" + wingdiv::key_table(wingdiv::command_keys(command)) +
         wingdiv::unit_lines();
}

}  // namespace

// Order of every docstring: signature, description, inputs_lines, then the tables;
// section_many_doc also puts many_lines before inputs_lines.
std::string section_doc() {
  return std::string(
             "section(model, *, aircraft_class=None, **inputs) -> Result\n\n"
             "The divergence speed at the characteristic section, as `wingdiv section MODEL\n"
             "--json` gives it: model is \"torsion_box\", \"solid_rect\", \"full_naca\" or\n"
             "\"naca_box\"; aircraft_class as --class (wingdiv.classes() lists them).\n") +
         inputs_lines + section_tables();
}

std::string section_many_doc() {
  return std::string(
             "section_many(model, *, aircraft_class=None, jobs=None, **inputs) -> Result\n\n"
             "section() over many points at once.\n") +
         many_lines + inputs_lines + section_tables();
}

std::string galerkin_doc() {
  return std::string(
             "galerkin(*, M=4, exact=False, twist=None, **inputs) -> Result\n\n"
             "The Galerkin divergence of the whole wing, as `wingdiv galerkin --json` gives\n"
             "it: with exact=True also the exact solution, with a twist speed (m/s, or a\n"
             "text with a unit) the twist there (--twist).\n") +
         inputs_lines + galerkin_table(Command::Galerkin);
}

// The signature has no M or twist keyword, and the listed result keys are those
// galerkin_many_columns keeps.
std::string galerkin_many_doc() {
  return std::string(
             "galerkin_many(*, exact=False, jobs=None, **inputs) -> Result\n\n"
             "galerkin() over many wings at once: M, V_D, q_D, eigen_residual, cond_Ks,\n"
             "k_J, S_full, exact.V_D and exact.q_D (NaN without exact=True); no twist.\n") +
         many_lines + inputs_lines + galerkin_table(Command::Galerkin);
}

std::string compare_doc() {
  return std::string(
             "compare(*, aircraft_class=None, **inputs) -> Result\n\n"
             "One wing by both methods, as `wingdiv compare --json` gives it.\n") +
         inputs_lines + galerkin_table(Command::Compare);
}

// Uses the Galerkin key table because twist() collects its wing with the Galerkin inputs.
std::string twist_doc() {
  return std::string(
             "twist(speeds, **inputs) -> Result\n\n"
             "The tip twist of the Galerkin wing at each speed (m/s, or texts with units;\n"
             "one speed or an array): 'speed' [m/s], 'theta_tip' [deg] (NaN where singular)\n"
             "and 'regime' (below_divergence, post_critical, singular), arrays of the\n"
             "speeds' shape; the values of galerkin(twist=speed).\n") +
         inputs_lines + galerkin_table(Command::Galerkin);
}

// The envelope's options (h_max, h_step, dive_speed) are keywords of their own, separate from the
// key table of Command::Envelope.
std::string envelope_doc() {
  return std::string(
             "envelope(*, h_max=None, h_step=None, dive_speed=None, exact=False, incompressible=False, **inputs)"
             " -> Result\n\n"
             "The divergence envelope over the standard atmosphere, as `wingdiv envelope\n"
             "--csv` gives it: one NumPy array per column (h, T, p, rho, a, M_D, V_D_TAS,\n"
             "V_D_EAS, beyond_mach_limit, margin, below_margin), one element per altitude;\n"
             "a number column NaN where it has no value, a flag column bool (object with\n"
             "None where it has no value). h_max and h_step in m, dive_speed in m/s EAS,\n"
             "or texts with units; None takes the window's default.\n") +
         inputs_lines + galerkin_table(Command::Envelope);
}

}  // namespace wingdiv_python
