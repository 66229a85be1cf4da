// Quellis: "--self-test" anywhere on the command line runs the numerical
// self-test on the console without touching the GUI; "--help" and "--version"
// answer on the console too; otherwise the main window opens. "--lang en|sr"
// (or WINGDIV_LANG) chooses the language before anything is said.
#include <cstdlib>
#include <iostream>
#include <string>

#include "common/cli/command_line.h"
#include "common/cli/console_output.h"
#include "common/language/language.h"
#include "common/language/language_option.h"
#include "quellis/gui/start_gui.h"
#include "quellis/solver/self_check.h"

namespace {

std::string usage() {
  return language::text(
             "usage: quellis [--self-test] [--lang en|sr] [Qt options]\n"
             "       quellis --help | --version\n"
             "Opens the main window of Quellis: the divergence speed and the twist of a\n"
             "tapered torsion-box wing by the Galerkin method.\n"
             "\n"
             "Options:\n"
             "  --self-test          run the numerical self-test on the console, without a\n"
             "                       window; exit status 0 when every check passes, else 1\n"
             "  --lang en|sr         English or Serbian texts (else WINGDIV_LANG, else the\n"
             "                       language chosen in the window, else as installed)\n"
             "  -h, --help           print this text and exit\n"
             "  --version            print the version and exit\n"
             "\n") +
         std::string(cli::qt_options_text());
}

}  // namespace

int main(int argc, char** argv) {
  const language::StartChoice start =
      language::start_choice(language::language_option(argc, argv), std::getenv(language::language_variable.data()));
  if (!start.problem.empty()) {
    std::cerr << "quellis: " << start.problem << "\n";
    return 2;
  }
  if (start.choice) language::set(*start.choice);
  const cli::CommandLine line = cli::read_command_line(argc, argv, {"--self-test"}, {"--lang"});
  if (line.request != cli::Request::run) return cli::answer(line, "quellis", usage());
  if (line.has("--self-test")) {
    const int status = quellis::run_self_check(std::cout, std::cerr);
    // A report that never reached its reader is a failure, not a pass.
    const int written = cli::finish_output("quellis", "self-test report");
    return written != 0 ? written : status;
  }
  return quellis::start_gui(argc, argv, start.choice.has_value());
}
