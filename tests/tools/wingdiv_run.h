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

// `wingdiv COMMAND ARGS...` running beside the test, its standard input and
// output pipes the test writes and reads while it computes; standard error
// is dropped.
class PipedWingdiv {
 public:
  PipedWingdiv(const std::string& command, const std::vector<std::string>& args);
  ~PipedWingdiv();  // closes both pipes and waits for the end
  PipedWingdiv(const PipedWingdiv&) = delete;
  PipedWingdiv& operator=(const PipedWingdiv&) = delete;

  void write_input(const std::string& text);
  void close_input();
  // The next line of the output with its line end, read as soon as it is
  // written; empty at the end of the output.
  std::string read_line();
  void close_output();
  // Waits for the end: the exit code, or -1 when a signal ended it.
  int wait();

 private:
  int pid_ = -1;
  int input_ = -1;
  int output_ = -1;
};

// The lines of a text, each ended by `end` (a last line without it is dropped).
std::vector<std::string> lines_of(const std::string& text, const std::string& end);

// `wingdiv galerkin ARGS...`
inline WingdivRun run_galerkin(const std::vector<std::string>& args) { return run_wingdiv("galerkin", args); }

}  // namespace wingdiv_test
