// Quellis: "--self-test" anywhere on the command line runs the numerical
// self-test on the console without touching the GUI, "--version" prints the
// version; otherwise the main window opens.
#include <cstdio>
#include <iostream>
#include <string_view>

#include "common/version/version_option.h"
#include "quellis/gui/start_gui.h"
#include "quellis/solver/self_test.h"

int main(int argc, char** argv) {
  if (project_version::asks_for_version(argc, argv)) {
    project_version::print_version(std::cout, "quellis");
    return 0;
  }
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--self-test") {
      const int status = quellis::run_self_test(std::cout, std::cerr);
      // A report that never reached its reader is a failure, not a pass.
      std::cout.flush();
      if (!std::cout || std::fflush(stdout) != 0) {
        std::cerr << "quellis: the self-test report could not be written to standard output.\n";
        return 1;
      }
      return status;
    }
  }
  return quellis::start_gui(argc, argv);
}
