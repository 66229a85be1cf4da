#pragma once
// What one wingdiv command line asks for, as the parser read it.
#include <optional>
#include <string>
#include <vector>

#include "tools/wingdiv/section_reports.h"

namespace wingdiv {

enum class Command {
  Section,
  Galerkin,
  Compare,
  Envelope,
  Classes,
  SweepSection,
  SweepGalerkin,
  BatchSection,
  BatchGalerkin,
  BatchCompare,
  BatchEnvelope
};

// The command a batch runs for each of its cases; any other command is its own.
constexpr Command case_command(Command command) {
  switch (command) {
    case Command::BatchSection: return Command::Section;
    case Command::BatchGalerkin: return Command::Galerkin;
    case Command::BatchCompare: return Command::Compare;
    case Command::BatchEnvelope: return Command::Envelope;
    default: return command;
  }
}

constexpr bool is_batch(Command command) { return case_command(command) != command; }

enum class OutputFormat { Text, Json, Csv };

struct Request {
  Command command = Command::Section;
  std::string model;                          // section and sweep section: the model's name
  std::vector<std::string> assignments;       // KEY=VALUE (sweeps also KEY=FROM:TO:STEP), in order
  std::optional<std::string> aircraft_class;  // --class
  std::optional<std::string> case_path;       // --case, "-" for standard input
  std::optional<std::string> save_case_path;  // --save-case
  OutputFormat format = OutputFormat::Text;   // a batch: Text for the form of its input
  bool quiet = false;
  SectionReports reports;                 // section: --txt, --pdf, --detailed-pdf
  std::optional<std::string> twist;       // galerkin: --twist speed text
  bool exact = false;                     // galerkin, envelope: --exact
  bool incompressible = false;            // envelope: --incompressible
  std::optional<std::string> h_max;       // envelope: --h-max, highest altitude text
  std::optional<std::string> h_step;      // envelope: --h-step, altitude step text
  std::optional<std::string> dive_speed;  // envelope: --dive-speed, design dive speed text
  std::optional<std::string> jobs;        // sweeps, batches: --jobs, the number of threads
  std::optional<std::string> input_path;  // batches: --input, the cases; standard input without it
};

}  // namespace wingdiv
