#include "tools/wingdiv/run_arguments.h"

#include <exception>
#include <iostream>
#include <sstream>

#include "common/version/version_option.h"
#include "tools/wingdiv/commands.h"
#include "tools/wingdiv/console.h"

namespace wingdiv {
namespace {

void print_usage(std::ostream& out) {
  out << "usage: wingdiv section MODEL [key=value ...] [--class \"NAME\"] [--json]\n"
         "                      [--txt FILE] [--pdf FILE] [--detailed-pdf FILE]\n"
         "       wingdiv galerkin [key=value ...] [--twist V] [--exact] [--json]\n"
         "       wingdiv compare [key=value ...] [eta=VALUE] [--class \"NAME\"] [--json]\n"
         "       wingdiv --help | --version\n"
         "MODEL: torsion_box | solid_rect | full_naca | naca_box\n";
}

int dispatch(const std::vector<std::string>& args) {
  if (args.empty()) {
    print_usage(std::cerr);
    return 2;
  }
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (!is_valid_utf8(args[i])) {
      std::cerr << "wingdiv: argument " << i + 1 << " is not valid UTF-8 text.\n";
      return 1;
    }
  }
  const std::string& command = args.front();
  if (command == "--help") {
    std::ostringstream usage;
    print_usage(usage);
    return write_output(usage.str());
  }
  if (command == "--version") {
    std::ostringstream version;
    project_version::print_version(version, "wingdiv");
    return write_output(version.str());
  }
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  if (command == "section") return run_section(rest);
  if (command == "galerkin") return run_galerkin(rest);
  if (command == "compare") return run_compare(rest);
  print_usage(std::cerr);
  return 2;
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
