// How a windowed program reads its command line before the GUI toolkit starts.
#include "common/cli/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using cli::Request;

struct Case {
  std::vector<const char*> argv;
  bool with_self_test;  // Quellis' own switch is known (not to Orvanta)
  Request request;
  std::vector<std::string> switches;
  std::string problem;
};

TEST(CommandLine, HelpVersionOwnSwitchesAndQtOptions) {
  const std::vector<Case> cases = {
      {{"quellis"}, true, Request::run, {}, ""},
      {{"--version"}, true, Request::run, {}, ""},  // the program name itself is not an option
      {{"quellis", "--version"}, true, Request::version, {}, ""},
      {{"quellis", "--self-test", "--version"}, true, Request::version, {}, ""},
      {{"quellis", "--help"}, true, Request::help, {}, ""},
      {{"quellis", "-h"}, true, Request::help, {}, ""},
      // The first of help, version and a wrong option decides.
      {{"quellis", "--help", "--no-such"}, true, Request::help, {}, ""},
      {{"quellis", "--no-such", "--help"}, true, Request::usage_error, {}, "unknown option '--no-such'"},
      {{"quellis", "--versions"}, true, Request::usage_error, {}, "unknown option '--versions'"},
      {{"quellis", "-"}, true, Request::usage_error, {}, "unknown option '-'"},
      // Own switches are found anywhere; plain words are left alone.
      {{"quellis", "word", "--self-test"}, true, Request::run, {"--self-test"}, ""},
      {{"orvanta", "--self-test"}, false, Request::usage_error, {}, "unknown option '--self-test'"},
      // Qt's options pass with their values, with one dash or two.
      {{"orvanta", "-platform", "offscreen", "-style", "Fusion"}, false, Request::run, {}, ""},
      {{"orvanta", "--platform", "offscreen"}, false, Request::run, {}, ""},
      {{"orvanta", "-geometry", "-0+0"}, false, Request::run, {}, ""},  // a value may start with '-'
      {{"orvanta", "-style=Fusion", "-reverse", "-qmljsdebugger=port:4000"}, false, Request::run, {}, ""},
      {{"orvanta", "-style="}, false, Request::usage_error, {}, "unknown option '-style='"},
      {{"orvanta", "-platform"}, false, Request::usage_error, {}, "option '-platform' needs a value"},
  };
  for (const Case& c : cases) {
    const int argc = static_cast<int>(c.argv.size());
    const cli::CommandLine line = c.with_self_test ? cli::read_command_line(argc, c.argv.data(), {"--self-test"})
                                                   : cli::read_command_line(argc, c.argv.data());
    const std::string shown = c.argv.size() > 1 ? c.argv[1] : c.argv[0];
    EXPECT_EQ(line.request, c.request) << shown;
    EXPECT_EQ(line.switches, c.switches) << shown;
    EXPECT_EQ(line.problem, c.problem) << shown;
  }
}

TEST(CommandLine, OwnOptionsPassWithTheirValueAndAMissingValueIsAUsageError) {
  const struct {
    std::vector<const char*> argv;
    Request request;
    std::string problem;
  } cases[] = {
      {{"quellis", "--lang", "en", "--self-test"}, Request::run, ""},
      {{"quellis", "--lang", "--help"}, Request::run, ""},  // "--help" is the value here, refused by its reader
      {{"quellis", "--lang=sr"}, Request::run, ""},
      {{"quellis", "--lang"}, Request::usage_error, "option '--lang' needs a value"},
      {{"quellis", "--language=en"}, Request::usage_error, "unknown option '--language=en'"},
  };
  for (const auto& c : cases) {
    const cli::CommandLine line =
        cli::read_command_line(static_cast<int>(c.argv.size()), c.argv.data(), {"--self-test"}, {"--lang"});
    EXPECT_EQ(line.request, c.request) << c.argv[1];
    EXPECT_EQ(line.problem, c.problem) << c.argv[1];
  }
}

}  // namespace
