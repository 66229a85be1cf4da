#pragma once
// Sub-commands of the wingdiv calculator. Each returns the process exit code:
// 0 success, 1 input or calculation error, 2 usage error.
#include <string>
#include <vector>

namespace wingdiv {

int run_section(const std::vector<std::string>& args);
int run_galerkin(const std::vector<std::string>& args);
int run_compare(const std::vector<std::string>& args);

}  // namespace wingdiv
