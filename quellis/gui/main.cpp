// Quellis: "--self-test" anywhere on the command line runs the numerical
// self-test on the console without touching the GUI; otherwise the main window opens.
#include <iostream>
#include <string_view>

#include "quellis/gui/start_gui.h"
#include "quellis/solver/self_test.h"

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--self-test") return quellis::run_self_test(std::cout, std::cerr);
  }
  return quellis::start_gui(argc, argv);
}
