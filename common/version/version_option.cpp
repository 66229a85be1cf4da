#include "common/version/version_option.h"

#include <ostream>

#include "common/version/project_version.h"

namespace project_version {

bool asks_for_version(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--version") return true;
  }
  return false;
}

void print_version(std::ostream& out, std::string_view program) {
  out << program << ' ' << full << '\n';
}

}  // namespace project_version
