#include "tools/wingdiv/run_arguments.h"
#include "common/asciitext/utf8_decode.h"

#include <exception>
#include <iostream>
#include <sstream>

#include "common/version/version_option.h"
#include "tools/wingdiv/command_line.h"
#include "tools/wingdiv/commands.h"
#include "tools/wingdiv/console.h"
#include "tools/wingdiv/problems.h"

namespace wingdiv {
namespace {

int run_request(const Request& request) {
  switch (request.command) {
    case Command::Section: return run_section(request);
    case Command::Galerkin: return run_galerkin(request);
    case Command::Compare: return run_compare(request);
    case Command::Envelope: return run_envelope(request);
    case Command::Classes: return run_classes(request);
    case Command::SweepSection:
    case Command::SweepGalerkin: return run_sweep(request);
    case Command::BatchSection:
    case Command::BatchGalerkin:
    case Command::BatchCompare:
    case Command::BatchEnvelope: return run_batch(request);
  }
  return 1;
}

int dispatch(const std::vector<std::string>& args) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (!asciitext::is_valid_utf8(args[i])) {
      std::cerr << "wingdiv: argument " << i + 1 << " is not valid UTF-8 text.\n";
      return 1;
    }
  }
  if (!args.empty() && args.front() == "--version") {
    std::ostringstream version;
    project_version::print_version(version, "wingdiv");
    return write_output(version.str());
  }
  const ParsedCommandLine parsed = parse_command_line(args);
  if (!parsed.request) {
    if (parsed.exit_code == 0) return write_output(parsed.help);
    std::cerr << parsed.problem;
    return parsed.exit_code;
  }
  try {
    return run_request(*parsed.request);
  } catch (const UsageProblem& problem) {
    std::cerr << usage_problem_text(parsed.request->command, problem.what());
    return 2;
  } catch (const ValueProblem& problem) {
    std::cerr << problem.what() << "\n";
    return 1;
  }
}

// Points a stream at another buffer until the end of the scope.
class StreamRedirect {
 public:
  StreamRedirect(std::ostream& stream, std::streambuf* buffer) : stream_(stream), saved_(stream.rdbuf(buffer)) {}
  ~StreamRedirect() { stream_.rdbuf(saved_); }
  StreamRedirect(const StreamRedirect&) = delete;
  StreamRedirect& operator=(const StreamRedirect&) = delete;

 private:
  std::ostream& stream_;
  std::streambuf* saved_;
};

}  // namespace

int run_arguments(const std::vector<std::string>& args) {
  // Whatever escapes a command ends as an error exit with a message, never as a signal.
  try {
    return dispatch(args);
  } catch (const std::exception& error) {
    std::cerr << "wingdiv: " << error.what() << "\n";
  } catch (...) {
    std::cerr << "wingdiv: unexpected failure.\n";
  }
  return 1;
}

CapturedRun run_captured(const std::vector<std::string>& args) {
  std::ostringstream out;
  std::ostringstream err;
  CapturedRun run;
  {
    const StreamRedirect out_redirect(std::cout, out.rdbuf());
    const StreamRedirect err_redirect(std::cerr, err.rdbuf());
    run.exit_code = run_arguments(args);
    std::cout.clear();
    std::cerr.clear();
  }
  run.out = out.str();
  run.err = err.str();
  return run;
}

}  // namespace wingdiv
