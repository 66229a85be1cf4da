#pragma once
// The whole wingdiv program as functions of its argument list, so that it can
// also be run in-process.
#include <string>
#include <vector>

namespace wingdiv {

// Runs wingdiv on the arguments after the program name, writing to the
// standard streams. Returns the exit code; nothing escapes as an exception.
int run_arguments(const std::vector<std::string>& args);

struct CapturedRun {
  int exit_code = 0;
  std::string out;
  std::string err;
};

// run_arguments with std::cout and std::cerr captured into texts.
CapturedRun run_captured(const std::vector<std::string>& args);

}  // namespace wingdiv
