#pragma once
// "--version" on the command line of every program.
#include <iosfwd>
#include <string_view>

namespace project_version {

// True when "--version" is one of the arguments after the program name.
bool asks_for_version(int argc, const char* const* argv);

// Writes "PROGRAM VERSION" and a line end.
void print_version(std::ostream& out, std::string_view program);

}  // namespace project_version
