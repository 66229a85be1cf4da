#include "common/cli/console_output.h"

#include <cstdio>
#include <iostream>

namespace cli {

int finish_output(std::string_view program, std::string_view what) {
  std::cout.flush();
  if (!std::cout || std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::cerr << program << ": the " << what << " could not be written to standard output.\n";
    return 1;
  }
  return 0;
}

int write_output(std::string_view program, std::string_view text, std::string_view what) {
  std::cout << text;
  return finish_output(program, what);
}

}  // namespace cli
