/*
 * Parses wingdiv's arguments with CLI11 into a Request, or into help text, or into a usage problem
 * with exit code 2. One table of option rows drives both steps. add_options registers each row on
 * the subcommands it applies to, and after parsing apply_options checks the collected values and
 * calls the row's setter, so an option's name, help and effect live in one place.
 * parse_command_line builds the subcommand tree, parses, finds the leaf subcommand that parsed,
 * and turns CLI11's exceptions and the local UsageProblem into messages.
 */
#include "tools/wingdiv/command_line.h"

#include <algorithm>
#include <functional>
#include <map>

#include <CLI/CLI.hpp>

#include "orvanta/model/model_kind.h"
#include "tools/wingdiv/key_help.h"
#include "tools/wingdiv/problems.h"

namespace wingdiv {
namespace {

using Setter = std::function<void(Request&, const std::string&)>;

// One option as registered and applied. Several rows may share a name when their command lists do
// not overlap: --exact, --json and --csv each have two.
struct OptionRow {
  std::string name;        // "--class"
  std::string value_name;  // "NAME"; empty for a flag
  // Used only in "NAME needs ..." messages, both from apply_options for an empty value and from
  // missing_value_reason for a missing one.
  std::string needs;       // "a class name", for a missing value
  std::string help;
  // The commands on which this row is registered and applied; the same row can serve ten commands.
  std::vector<Command> commands;
  Setter set;  // a flag is set with an empty text
};

// The ten commands that compute something; Classes is not among them, and every_command adds it.
constexpr Command all_calculations[] = {Command::Section,      Command::Galerkin,      Command::Compare,
                                        Command::Envelope,     Command::SweepSection,  Command::SweepGalerkin,
                                        Command::BatchSection, Command::BatchGalerkin, Command::BatchCompare,
                                        Command::BatchEnvelope};
constexpr Command all_batches[] = {Command::BatchSection, Command::BatchGalerkin, Command::BatchCompare,
                                   Command::BatchEnvelope};

std::vector<Command> every_calculation() { return {std::begin(all_calculations), std::end(all_calculations)}; }

std::vector<Command> every_command() {
  std::vector<Command> commands = every_calculation();
  commands.push_back(Command::Classes);
  return commands;
}

std::vector<Command> every_batch() { return {std::begin(all_batches), std::end(all_batches)}; }

// Every command but the batches, which write JSON lines.
std::vector<Command> every_single_command() {
  std::vector<Command> commands = every_command();
  std::erase_if(commands, is_batch);
  return commands;
}

// The commands that take --jobs: every batch plus the two sweeps.
std::vector<Command> sweeps_and_batches() {
  std::vector<Command> commands = every_batch();
  commands.insert(commands.end(), {Command::SweepSection, Command::SweepGalerkin});
  return commands;
}

// Built once, on first call. The row order is the order in which options are registered, which
// CLI11 follows in its help, and the order in which apply_options checks them.
const std::vector<OptionRow>& option_table() {
  static const std::vector<OptionRow> rows = {
      {"--class",
       "NAME",
       "a class name",
       "aircraft class of the correction; 'wingdiv classes' lists them",
       {Command::Section, Command::Compare, Command::SweepSection, Command::BatchSection, Command::BatchCompare},
       [](Request& r, const std::string& v) { r.aircraft_class = v; }},
      {"--case", "FILE", "a file name",
       "read the inputs of a case file ('-' reads standard input); keys typed here override it", every_calculation(),
       [](Request& r, const std::string& v) { r.case_path = v; }},
      {"--save-case",
       "FILE",
       "a file name",
       "write the complete inputs, defaults filled in, as a case file",
       {Command::Section, Command::Galerkin},
       [](Request& r, const std::string& v) { r.save_case_path = v; }},
      {"--txt",
       "FILE",
       "a file name",
       "write the TXT report of the results page",
       {Command::Section},
       [](Request& r, const std::string& v) { r.reports.txt = v; }},
      {"--pdf",
       "FILE",
       "a file name",
       "write the PDF report of the results page",
       {Command::Section},
       [](Request& r, const std::string& v) { r.reports.pdf = v; }},
      {"--detailed-pdf",
       "FILE",
       "a file name",
       "write the detailed PDF report (torsion_box)",
       {Command::Section},
       [](Request& r, const std::string& v) { r.reports.detailed_pdf = v; }},
      {"--twist",
       "SPEED",
       "a speed in m/s",
       "add the twist at this speed with its regime (m/s, or with a unit: 300km/h)",
       {Command::Galerkin, Command::BatchGalerkin},
       [](Request& r, const std::string& v) { r.twist = v; }},
      {"--exact",
       "",
       "",
       "add the exact solution and the Galerkin errors against it",
       {Command::Galerkin, Command::BatchGalerkin},
       [](Request& r, const std::string&) { r.exact = true; }},
      {"--exact",
       "",
       "",
       "the divergence pressure q_D0 from the exact solution instead of Galerkin",
       {Command::Envelope, Command::BatchEnvelope},
       [](Request& r, const std::string&) { r.exact = true; }},
      {"--incompressible",
       "",
       "",
       "no Prandtl–Glauert correction: V_D TAS = sqrt(2 q_D0 / rho)",
       {Command::Envelope, Command::BatchEnvelope},
       [](Request& r, const std::string&) { r.incompressible = true; }},
      {"--h-max",
       "H",
       "an altitude in m",
       "highest altitude, at most 20000 m (default 20000)",
       {Command::Envelope, Command::BatchEnvelope},
       [](Request& r, const std::string& v) { r.h_max = v; }},
      {"--h-step",
       "STEP",
       "an altitude step in m",
       "altitude step (default 1000 m)",
       {Command::Envelope, Command::BatchEnvelope},
       [](Request& r, const std::string& v) { r.h_step = v; }},
      {"--dive-speed",
       "V_DD",
       "a speed in m/s",
       "design dive speed, EAS; adds the margin V_D EAS / (1.2 V_DD)",
       {Command::Envelope, Command::BatchEnvelope},
       [](Request& r, const std::string& v) { r.dive_speed = v; }},
      {"--jobs", "N", "a number of threads",
       "compute on N threads (default: every core available); the output is the same", sweeps_and_batches(),
       [](Request& r, const std::string& v) { r.jobs = v; }},
      {"--input", "FILE", "a file name", "read the cases from FILE instead of standard input", every_batch(),
       [](Request& r, const std::string& v) { r.input_path = v; }},
      {"--json", "", "", "write JSON", every_single_command(),
       [](Request& r, const std::string&) { r.format = OutputFormat::Json; }},
      {"--csv", "", "", "write CSV (RFC 4180, units in the header)", every_single_command(),
       [](Request& r, const std::string&) { r.format = OutputFormat::Csv; }},
      {"--json", "", "", "write JSON lines, one document per case (default: as the input)", every_batch(),
       [](Request& r, const std::string&) { r.format = OutputFormat::Json; }},
      {"--csv", "", "", "write CSV, one record per case (default: as the input)", every_batch(),
       [](Request& r, const std::string&) { r.format = OutputFormat::Csv; }},
      {"--quiet", "", "", "no warnings about unusual values", every_command(),
       [](Request& r, const std::string&) { r.quiet = true; }},
  };
  return rows;
}

// A linear search, which is enough for lists of at most eleven commands.
bool applies(const OptionRow& row, Command command) {
  return std::find(row.commands.begin(), row.commands.end(), command) != row.commands.end();
}

// Ties a Command to its CLI11 subcommand. The path is filled in parse_command_line from
// command_path.
struct Subcommand {
  Command command;
  CLI::App* app;
  std::string path;  // "section", "sweep section"
};

// What CLI11 collected for one subcommand.
struct Collected {
  // Filled only for commands that take a model, since only those register the MODEL positional.
  std::string model;
  std::vector<std::string> assignments;
  // Each valued option collects every occurrence (TakeAll), so apply_options can refuse a repeat
  // with its own message instead of CLI11 keeping one value.
  std::map<std::string, std::vector<std::string>> values;  // by option name
};

// Joins the model's command-line names with ", ", in the order of all_model_kinds.
std::string model_names() {
  std::string names;
  for (orvanta::ModelKind kind : orvanta::all_model_kinds) {
    names += (names.empty() ? "" : ", ") + std::string(orvanta::model_cli_name(kind));
  }
  return names;
}

// Each text opens with "usage: " (7 characters) and indents its continuation lines. usage_lines
// and synopsis depend on both, so a new command's text must keep that shape.
std::string usage_line(Command command) {
  switch (command) {
    case Command::Section:
      return "usage: wingdiv section MODEL [KEY=VALUE ...] [--class NAME] [--case FILE] [--save-case FILE]\n"
             "                      [--json|--csv] [--txt FILE] [--pdf FILE] [--detailed-pdf FILE] [--quiet]\n";
    case Command::Galerkin:
      return "usage: wingdiv galerkin [KEY=VALUE ...] [--twist SPEED] [--exact] [--case FILE] [--save-case FILE]\n"
             "                        [--json|--csv] [--quiet]\n";
    case Command::Compare:
      return "usage: wingdiv compare [KEY=VALUE ...] [eta=VALUE] [--class NAME] [--case FILE] [--json|--csv] "
             "[--quiet]\n";
    case Command::Envelope:
      return "usage: wingdiv envelope [KEY=VALUE ...] [--exact] [--incompressible] [--h-max H] [--h-step STEP]\n"
             "                        [--dive-speed V_DD] [--case FILE] [--json|--csv] [--quiet]\n";
    case Command::Classes: return "usage: wingdiv classes [--json|--csv] [--quiet]\n";
    case Command::SweepSection:
      return "usage: wingdiv sweep section MODEL KEY=FROM:TO:STEP|KEY=V1,V2,... [...] [KEY=VALUE ...]\n"
             "                            [--class NAME] [--case FILE] [--jobs N] [--json|--csv] [--quiet]\n";
    case Command::SweepGalerkin:
      return "usage: wingdiv sweep galerkin KEY=FROM:TO:STEP|KEY=V1,V2,... [...] [KEY=VALUE ...]\n"
             "                             [--case FILE] [--jobs N] [--json|--csv] [--quiet]\n";
    case Command::BatchSection:
      return "usage: wingdiv batch section MODEL [KEY=VALUE ...] [--input FILE] [--class NAME] [--case FILE]\n"
             "                            [--jobs N] [--json|--csv] [--quiet]\n";
    case Command::BatchGalerkin:
      return "usage: wingdiv batch galerkin [KEY=VALUE ...] [--input FILE] [--twist SPEED] [--exact] [--case FILE]\n"
             "                             [--jobs N] [--json|--csv] [--quiet]\n";
    case Command::BatchCompare:
      return "usage: wingdiv batch compare [KEY=VALUE ...] [--input FILE] [--class NAME] [--case FILE] [--jobs N]\n"
             "                            [--json|--csv] [--quiet]\n";
    case Command::BatchEnvelope:
      return "usage: wingdiv batch envelope [KEY=VALUE ...] [--input FILE] [--exact] [--incompressible] [--h-max H]\n"
             "                             [--h-step STEP] [--dive-speed V_DD] [--case FILE] [--jobs N] [--json|--csv]\n"
             "                             [--quiet]\n";
  }
  return {};
}

// "usage:" once, the other commands aligned under it.
std::string usage_lines(std::initializer_list<Command> commands) {
  std::string usage;
  for (Command command : commands) {
    std::string line = usage_line(command);
    // Only the first line of each later command is touched, with 6 blanks put over "usage:". For
    // example, "usage: wingdiv galerkin" becomes "       wingdiv galerkin", which lines up under
    // the first command.
    if (!usage.empty()) line.replace(0, 6, "      ");
    usage += line;
  }
  return usage;
}

// The words a user types for the command, used in messages, in the help's usage line and in the
// "Run 'wingdiv ... --help'" hint.
std::string command_path(Command command) {
  switch (command) {
    case Command::Section: return "section";
    case Command::Galerkin: return "galerkin";
    case Command::Compare: return "compare";
    case Command::Envelope: return "envelope";
    case Command::Classes: return "classes";
    case Command::SweepSection: return "sweep section";
    case Command::SweepGalerkin: return "sweep galerkin";
    case Command::BatchSection: return "batch section";
    case Command::BatchGalerkin: return "batch galerkin";
    case Command::BatchCompare: return "batch compare";
    case Command::BatchEnvelope: return "batch envelope";
  }
  return {};
}

// With a path: "wingdiv sweep section: reason", then the usage, then a hint about --help. With an
// empty path: "wingdiv: reason" and the usage, without the hint.
std::string problem_text(const std::string& path, const std::string& reason, const std::string& usage) {
  std::string text = "wingdiv" + (path.empty() ? "" : " " + path) + ": " + reason + "\n" + usage;
  if (!path.empty()) text += "Run 'wingdiv " + path + " --help' for its keys and options.\n";
  return text;
}

ParsedCommandLine usage_problem(const std::string& path, const std::string& reason, const std::string& usage) {
  ParsedCommandLine parsed;
  // Exit code 2 marks a usage problem; a parsed request or help carries no such code.
  parsed.exit_code = 2;
  parsed.problem = problem_text(path, reason, usage);
  return parsed;
}

bool takes_model(Command command) {
  return case_command(command) == Command::Section || command == Command::SweepSection;
}

void add_options(Subcommand& sub, Collected& collected) {
  // Unknown arguments are kept in remaining() instead of making CLI11 throw, so require_no_extras
  // can word the message itself.
  sub.app->allow_extras();
  if (takes_model(sub.command)) {
    // required() makes CLI11 throw when the model is missing. Its message starts with "MODEL",
    // which no row name matches, so missing_value_reason passes it through unchanged.
    sub.app->add_option("MODEL", collected.model, "one of: " + model_names())->required();
  }
  const bool sweep = sub.command == Command::SweepSection || sub.command == Command::SweepGalerkin;
  // CLI11 takes a comma in a name for a second name: the list's form stands in the description.
  const char* positional = sweep ? "KEY=FROM:TO:STEP|KEY=VALUE" : "KEY=VALUE";
  const char* description = sweep ? "ranges, lists (KEY=V1,V2,...) and fixed inputs; the keys are listed below"
                                  : "inputs; the keys are listed below";
  // classes takes no assignments, so a KEY=VALUE given to it is left over and refused as an
  // unexpected argument.
  if (sub.command != Command::Classes) sub.app->add_option(positional, collected.assignments, description);
  for (const OptionRow& row : option_table()) {
    if (!applies(row, sub.command)) continue;
    if (row.value_name.empty()) {
      // Flags have no storage; apply_options reads them through count().
      sub.app->add_flag(row.name, row.help);
    } else {
      // expected(1) with allow_extra_args(false) takes exactly one value per occurrence, so a word
      // after the value is left over rather than taken as a second value.
      sub.app->add_option(row.name, collected.values[row.name], row.help)
          ->type_name(row.value_name)
          ->expected(1)
          ->allow_extra_args(false)
          ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    }
  }
}

// The option's value after the checks CLI11 leaves to us: given once, not empty.
void apply_options(const Subcommand& sub, Collected& collected, Request& request) {
  for (const OptionRow& row : option_table()) {
    if (!applies(row, sub.command)) continue;
    if (row.value_name.empty()) {
      // Flags are counted here, since CLI11 accepts a repeated flag.
      if (sub.app->count(row.name) > 1) throw UsageProblem(row.name + " is given twice");
      if (sub.app->count(row.name) == 1) row.set(request, "");
      continue;
    }
    const std::vector<std::string>& given = collected.values[row.name];
    if (given.size() > 1) throw UsageProblem(row.name + " is given twice");
    // An empty value, as in --class= or --class "", is refused with the row's needs text: "--class
    // needs a class name".
    if (given.size() == 1 && given.front().empty()) throw UsageProblem(row.name + " needs " + row.needs);
    if (given.size() == 1) row.set(request, given.front());
  }
  // Checked after all rows. Both setters have already run by then, but the throw means no Request
  // is returned.
  if (sub.app->count("--json") && sub.app->count("--csv")) throw UsageProblem("--json and --csv exclude each other");
}

void require_known_model(const Subcommand& sub, const Collected& collected) {
  if (!takes_model(sub.command)) return;
  if (collected.model.empty()) throw UsageProblem("missing MODEL (one of: " + model_names() + ")");
  // A model name reaches here only when CLI11 took one; an unknown name is refused with the full
  // list of names.
  if (!orvanta::model_kind_from_cli_name(collected.model)) {
    throw UsageProblem("unknown model '" + collected.model + "' (one of: " + model_names() + ")");
  }
}

// An argument nothing took: an unknown option, or a word after a flag.
void require_no_extras(const Subcommand& sub) {
  const std::vector<std::string> extras = sub.app->remaining();
  if (extras.empty()) return;
  const std::string& first = extras.front();
  // Only the first leftover is reported. For an option, the part before '=' is quoted: "--foo=3"
  // gives "unknown option '--foo'".
  if (first.rfind("-", 0) == 0) throw UsageProblem("unknown option '" + first.substr(0, first.find('=')) + "'");
  throw UsageProblem("unexpected argument '" + first + "'");
}

// CLI11's "--twist: 1 required SPEED missing" in the calculator's words.
std::string missing_value_reason(const std::string& what) {
  for (const OptionRow& row : option_table()) {
    // Matched by the row name followed by ':'. "--twist: 1 required SPEED missing" becomes
    // "--twist needs a speed in m/s". The first matching row wins, and rows sharing a name share
    // the same needs text.
    if (what.rfind(row.name + ":", 0) == 0) return row.name + " needs " + row.needs;
  }
  return what;
}

// CLI11 names a subcommand alone in its usage line: "Usage: section ...".
std::string subcommand_help(const Subcommand& sub, const Collected& collected) {
  // CLI11 writes "Usage: section" even for a nested subcommand. The first such text is replaced
  // with the full path, as in "Usage: wingdiv batch section".
  std::string text = sub.app->help();
  const std::string usage = "Usage: " + sub.app->get_name();
  if (const auto at = text.find(usage); at != std::string::npos)
    text.replace(at, usage.size(), "Usage: wingdiv " + sub.path);
  while (text.ends_with("\n\n")) text.pop_back();
  // The key help gets the model as CLI11 collected it, which may be empty.
  return text + "\n" + key_help(sub.command, collected.model);
}

std::string every_usage() {
  return usage_lines({Command::Section, Command::Galerkin, Command::Compare, Command::Envelope, Command::SweepSection,
                      Command::SweepGalerkin, Command::BatchSection, Command::BatchGalerkin, Command::BatchCompare,
                      Command::BatchEnvelope, Command::Classes});
}

}  // namespace

std::string program_usage() {
  return every_usage() +
         "       wingdiv --help | --version\n"
         "MODEL: " +
         model_names() +
         "\n"
         "Each command takes -h/--help: its keys with their units, defaults and meanings.\n";
}

// Drops the first 7 characters of every line: "usage: " on a first line, 7 blanks on the others.
// Continuation lines keep their indent relative to the text, so they still line up.
std::string synopsis() {
  // Every line opens with "usage: " or the blanks that align it.
  const std::string usage = every_usage();
  std::string text;
  for (std::size_t start = 0; start < usage.size();) {
    // Every usage line ends in a newline, so find always stops within the text and the loop ends
    // at its end.
    const std::size_t end = usage.find('\n', start);
    text += usage.substr(start + 7, end - start - 7) + "\n";
    start = end + 1;
  }
  return text;
}

std::string usage_problem_text(Command command, const std::string& reason) {
  return problem_text(command_path(command), reason, usage_line(command));
}

ParsedCommandLine parse_command_line(const std::vector<std::string>& args) {
  CLI::App app{"Static aeroelastic divergence of a tapered cantilever wing", "wingdiv"};
  // Exactly one subcommand at the top level; sweep and batch each require one more below, so a
  // successful parse always reaches a leaf.
  app.require_subcommand(1);
  CLI::App* sweep = app.add_subcommand("sweep", "one calculation per point of the swept ranges");
  sweep->require_subcommand(1);
  CLI::App* batch = app.add_subcommand("batch", "one calculation per case, the cases read as JSON lines or CSV");
  batch->require_subcommand(1);
  // Subcommands are registered here in the listed order. chosen() returns the first entry that
  // parsed. The paths start empty and are filled in the loop below.
  std::vector<Subcommand> subs = {
      {Command::Section, app.add_subcommand("section", "characteristic-section estimate of one section model"), ""},
      {Command::Galerkin, app.add_subcommand("galerkin", "Galerkin solution of the tapered torsion-box wing"), ""},
      {Command::Compare, app.add_subcommand("compare", "one wing by the characteristic section, Galerkin and exactly"),
       ""},
      {Command::Envelope,
       app.add_subcommand("envelope", "divergence of the Galerkin wing over the standard atmosphere"), ""},
      {Command::Classes, app.add_subcommand("classes", "the aircraft classes with their gamma and range"), ""},
      {Command::SweepSection, sweep->add_subcommand("section", "sweep of a section model"), ""},
      {Command::SweepGalerkin, sweep->add_subcommand("galerkin", "sweep of the Galerkin wing"), ""},
      {Command::BatchSection, batch->add_subcommand("section", "cases of a section model"), ""},
      {Command::BatchGalerkin, batch->add_subcommand("galerkin", "cases of the Galerkin wing"), ""},
      {Command::BatchCompare, batch->add_subcommand("compare", "cases compared by both methods"), ""},
      {Command::BatchEnvelope, batch->add_subcommand("envelope", "envelopes of many wings"), ""},
  };
  // Kept parallel to subs: collected[i] holds what subs[i] gathered, and add_options binds CLI11
  // to these elements, so the vector must not grow after this loop.
  std::vector<Collected> collected(subs.size());
  for (std::size_t i = 0; i < subs.size(); ++i) {
    subs[i].path = command_path(subs[i].command);
    add_options(subs[i], collected[i]);
  }

  // CLI11's parse of a vector takes the arguments from the back, so they are passed in reverse to
  // be read in the order typed.
  std::vector<std::string> reversed(args.rbegin(), args.rend());
  // The index of the leaf subcommand that parsed, or subs.size() when none did, for example when
  // only "sweep" or no command was given.
  const auto chosen = [&]() -> std::size_t {
    for (std::size_t i = 0; i < subs.size(); ++i) {
      if (subs[i].app->parsed()) return i;
    }
    return subs.size();
  };
  try {
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    const std::size_t i = chosen();
    ParsedCommandLine parsed;
    if (i < subs.size()) {
      parsed.help = subcommand_help(subs[i], collected[i]);
    } else if (sweep->parsed()) {
      parsed.help = usage_lines({Command::SweepSection, Command::SweepGalerkin}) + "\n" + sweep_help();
    } else if (batch->parsed()) {
      parsed.help =
          usage_lines({Command::BatchSection, Command::BatchGalerkin, Command::BatchCompare, Command::BatchEnvelope}) +
          "\n" + batch_help();
    } else {
      parsed.help = program_usage();
    }
    return parsed;
  } catch (const CLI::ParseError& error) {
    const std::size_t i = chosen();
    if (i == subs.size()) {
      // A bare "wingdiv sweep" lands here, and is told to name section or galerkin, rather than
      // being reported as an unknown command.
      if (sweep->parsed())
        return usage_problem("sweep", "name section or galerkin",
                             usage_lines({Command::SweepSection, Command::SweepGalerkin}));
      if (batch->parsed())
        return usage_problem("batch", "name section, galerkin, compare or envelope",
                             usage_lines({Command::BatchSection, Command::BatchGalerkin, Command::BatchCompare,
                                          Command::BatchEnvelope}));
      // args.front() is the first word as typed, since only the copy handed to CLI11 is reversed.
      const std::string reason = args.empty() ? "missing command" : "unknown command '" + args.front() + "'";
      return usage_problem("", reason, program_usage());
    }
    // A leaf parsed but CLI11 refused something in it. The reason is reworded when it is a missing
    // option value.
    return usage_problem(subs[i].path, missing_value_reason(error.what()), usage_line(subs[i].command));
  }
  // The parse succeeded, so a leaf always parsed and i indexes subs.
  const std::size_t i = chosen();
  Request request;
  request.command = subs[i].command;
  try {
    // Checked in this order: leftovers, then the model, then the options. Only the first problem
    // found is reported.
    require_no_extras(subs[i]);
    require_known_model(subs[i], collected[i]);
    apply_options(subs[i], collected[i], request);
  } catch (const UsageProblem& error) {
    return usage_problem(subs[i].path, error.what(), usage_line(subs[i].command));
  }
  // The model and the assignments are copied only after every check has passed; the assignments
  // stay as typed, to be split by key later.
  request.model = collected[i].model;
  request.assignments = collected[i].assignments;
  ParsedCommandLine parsed;
  parsed.request = std::move(request);
  return parsed;
}

}  // namespace wingdiv
