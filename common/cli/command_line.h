#pragma once
// The command line of a windowed program, read before any QApplication exists:
// help, version and a mistyped option are answered on the console, so they
// work on a machine without a display. The program's own options with a value
// ("--lang en" or "--lang=en") are passed over here and read by their owner.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

enum class Request {
  run,          // open the window (or run one of the program's own switches)
  help,         // -h or --help
  version,      // --version
  usage_error,  // an option neither the program nor Qt knows
};

struct CommandLine {
  Request request = Request::run;
  std::vector<std::string> switches;  // the program's own switches that were given
  std::string problem;                // what is wrong, for a usage error

  bool has(std::string_view name) const;
};

// Reads the arguments after the program name, left to right: the first of
// help, version or a usage error decides. Arguments that do not start with '-'
// are left alone, as are the options QApplication takes itself (-platform
// NAME, -style NAME, -geometry WxH+X+Y, ...), with their values.
CommandLine read_command_line(int argc, const char* const* argv,
                              std::initializer_list<std::string_view> own_switches = {},
                              std::initializer_list<std::string_view> own_options_with_value = {});

// The Qt options, as a few lines for a usage text, in the current language.
std::string qt_options_text();

// Answers a request other than run: the usage or the version on standard
// output (status 0, or 1 when it could not be written), or the problem and
// the usage on standard error (status 2).
int answer(const CommandLine& line, std::string_view program, std::string_view usage);

}  // namespace cli
