#pragma once
// Runs the wingdiv program without a shell and captures its streams.
#include <string>
#include <vector>

namespace wingdiv_test {

struct WingdivRun {
  int exit_code = -1;
  std::string out;
  std::string err;
};

// `wingdiv COMMAND ARGS...`
WingdivRun run_wingdiv(const std::string& command, const std::vector<std::string>& args);

}  // namespace wingdiv_test
