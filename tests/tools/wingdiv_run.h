#pragma once
// Runs the wingdiv program without a shell and captures its streams.
#include <string>
#include <vector>

namespace wingdiv_test {

struct WingdivRun {
  int exit_code = -1;  // -1 when a signal ended the process
  int signal = 0;
  std::string out;
  std::string err;
};

// Where the program's standard output goes.
enum class Output { Captured, DeviceFull, Closed };

// `wingdiv COMMAND ARGS...` with `input` as its standard input.
WingdivRun run_wingdiv(const std::string& command, const std::vector<std::string>& args,
                       Output output = Output::Captured, const std::string& input = {});

// `wingdiv galerkin ARGS...`
inline WingdivRun run_galerkin(const std::vector<std::string>& args) { return run_wingdiv("galerkin", args); }

}  // namespace wingdiv_test
