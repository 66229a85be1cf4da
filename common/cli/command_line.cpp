#include "common/cli/command_line.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <sstream>

#include "common/cli/console_output.h"
#include "common/language/language.h"
#include "common/version/version_option.h"

namespace cli {
namespace {

// Options QGuiApplication, QApplication and the X11 platform plugin take from
// the command line; Qt reads each with one dash or two.
constexpr std::array<std::string_view, 16> qt_options_with_value = {
    "platform", "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry", "geometry", "qwindowtitle",
    "title",    "qwindowicon",        "icon",          "session", "display",         "name",     "visual",
    "style",    "stylesheet"};
constexpr std::array<std::string_view, 7> qt_flags = {"reverse", "widgetcount", "nograb",     "dograb",
                                                      "sync",    "cmap",        "testability"};
// Written as -style=NAME, in one argument.
constexpr std::array<std::string_view, 3> qt_options_joined = {"style=", "stylesheet=", "qmljsdebugger="};

template <std::size_t N>
bool holds(const std::array<std::string_view, N>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The option name without its one or two leading dashes.
std::string_view bare_name(std::string_view arg) {
  arg.remove_prefix(arg.starts_with("--") ? 2 : 1);
  return arg;
}

bool is_joined_qt_option(std::string_view name) {
  return std::any_of(qt_options_joined.begin(), qt_options_joined.end(), [name](std::string_view prefix) {
    return name.starts_with(prefix) && name.size() > prefix.size();
  });
}

// "--lang=en" for an own option "--lang".
bool is_joined_own_option(std::string_view arg, std::initializer_list<std::string_view> own_options) {
  return std::any_of(own_options.begin(), own_options.end(), [arg](std::string_view option) {
    return arg.starts_with(option) && arg.size() > option.size() && arg[option.size()] == '=';
  });
}

}  // namespace

bool CommandLine::has(std::string_view name) const {
  return std::find(switches.begin(), switches.end(), name) != switches.end();
}

CommandLine read_command_line(int argc, const char* const* argv, std::initializer_list<std::string_view> own_switches,
                              std::initializer_list<std::string_view> own_options_with_value) {
  CommandLine line;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (!arg.starts_with('-')) continue;
    if (arg == "-h" || arg == "--help") return {Request::help, {}, {}};
    if (arg == "--version") return {Request::version, {}, {}};
    if (std::find(own_switches.begin(), own_switches.end(), arg) != own_switches.end()) {
      line.switches.emplace_back(arg);
      continue;
    }
    if (std::find(own_options_with_value.begin(), own_options_with_value.end(), arg) != own_options_with_value.end()) {
      if (i + 1 == argc) return {Request::usage_error, {}, language::format("option '{}' needs a value", arg)};
      ++i;
      continue;
    }
    if (is_joined_own_option(arg, own_options_with_value)) continue;
    const std::string_view name = bare_name(arg);
    if (holds(qt_flags, name) || is_joined_qt_option(name)) continue;
    if (holds(qt_options_with_value, name)) {
      if (i + 1 == argc) return {Request::usage_error, {}, language::format("option '{}' needs a value", arg)};
      ++i;  // the value may itself start with '-' (a geometry "-0+0" is one)
      continue;
    }
    return {Request::usage_error, {}, language::format("unknown option '{}'", arg)};
  }
  return line;
}

std::string qt_options_text() {
  return language::text(
      "Qt options are passed on to the window system, for example:\n"
      "  -platform NAME       window system plugin (xcb, wayland, offscreen)\n"
      "  -style NAME          widget style (Fusion, Windows)\n"
      "  -geometry WxH+X+Y    size and place of the main window (X11)\n"
      "  -reverse             right-to-left layout\n");
}

int answer(const CommandLine& line, std::string_view program, std::string_view usage) {
  switch (line.request) {
    case Request::help: return write_output(program, usage, "help text");
    case Request::version: {
      std::ostringstream version;
      project_version::print_version(version, program);
      return write_output(program, version.str(), "version");
    }
    case Request::usage_error: std::cerr << program << ": " << line.problem << "\n" << usage; return 2;
    case Request::run: break;
  }
  return 0;
}

}  // namespace cli
