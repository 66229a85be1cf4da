#pragma once
// The version line every program prints for "--version".
#include <iosfwd>
#include <string_view>

namespace project_version {

// Writes "PROGRAM VERSION" and a line end.
void print_version(std::ostream& out, std::string_view program);

}  // namespace project_version
