#include <iostream>
#include <string>
#include <vector>

#include "tools/wingdiv/commands.h"

namespace {

void print_usage() {
  std::cerr << "usage: wingdiv section MODEL [key=value ...] [--class \"NAME\"] [--json]\n"
               "       wingdiv galerkin [key=value ...] [--twist V] [--json]\n"
               "MODEL: torsion_box | solid_rect | full_naca | naca_box\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    print_usage();
    return 2;
  }
  const std::string command = argv[1];
  const std::vector<std::string> args(argv + 2, argv + argc);
  if (command == "section") return wingdiv::run_section(args);
  if (command == "galerkin") return wingdiv::run_galerkin(args);
  print_usage();
  return 2;
}
