#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "common/version/version_option.h"
#include "tools/wingdiv/commands.h"
#include "tools/wingdiv/console.h"

namespace {

void print_usage(std::ostream& out) {
  out << "usage: wingdiv section MODEL [key=value ...] [--class \"NAME\"] [--json]\n"
         "       wingdiv galerkin [key=value ...] [--twist V] [--exact] [--json]\n"
         "       wingdiv compare [key=value ...] [eta=VALUE] [--class \"NAME\"] [--json]\n"
         "       wingdiv --help | --version\n"
         "MODEL: torsion_box | solid_rect | full_naca | naca_box\n";
}

int run(int argc, char** argv) {
  if (argc < 2) {
    print_usage(std::cerr);
    return 2;
  }
  for (int i = 1; i < argc; ++i) {
    if (!wingdiv::is_valid_utf8(argv[i])) {
      std::cerr << "wingdiv: argument " << i << " is not valid UTF-8 text.\n";
      return 1;
    }
  }
  const std::string command = argv[1];
  if (command == "--help") {
    print_usage(std::cout);
    return 0;
  }
  if (command == "--version") {
    project_version::print_version(std::cout, "wingdiv");
    return 0;
  }
  const std::vector<std::string> args(argv + 2, argv + argc);
  if (command == "section") return wingdiv::run_section(args);
  if (command == "galerkin") return wingdiv::run_galerkin(args);
  if (command == "compare") return wingdiv::run_compare(args);
  print_usage(std::cerr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // Whatever escapes a command ends as an error exit with a message, never as a signal.
  try {
    return run(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << "wingdiv: " << error.what() << "\n";
  } catch (...) {
    std::cerr << "wingdiv: unexpected failure.\n";
  }
  return 1;
}
