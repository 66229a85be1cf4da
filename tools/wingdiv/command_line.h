#pragma once
// The one parser of wingdiv's command line: every subcommand's options come
// from one table, and -h/--help answers on every level.
#include <optional>
#include <string>
#include <vector>

#include "tools/wingdiv/request.h"

namespace wingdiv {

struct ParsedCommandLine {
  std::optional<Request> request;  // none when the line is answered already
  int exit_code = 0;               // without a request: 0 for a help, 2 for a usage error
  std::string help;                // for standard output
  std::string problem;             // for standard error: what is wrong and the usage
};

// Reads the arguments after the program name.
ParsedCommandLine parse_command_line(const std::vector<std::string>& args);

// The usage of every subcommand, for `wingdiv --help` and a wrong command.
std::string program_usage();

// The usage lines of every subcommand without "usage:", for the README.
std::string synopsis();

// "wingdiv section: REASON", the command's usage and where its help is.
std::string usage_problem_text(Command command, const std::string& reason);

}  // namespace wingdiv
