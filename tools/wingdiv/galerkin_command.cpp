#include <iostream>

#include "tools/wingdiv/commands.h"

namespace wingdiv {

int run_galerkin(const std::vector<std::string>&) {
  std::cerr << "wingdiv galerkin: not available yet\n";
  return 2;
}

}  // namespace wingdiv
