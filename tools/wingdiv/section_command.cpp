#include <iostream>

#include "tools/wingdiv/commands.h"

namespace wingdiv {

int run_section(const std::vector<std::string>&) {
  std::cerr << "wingdiv section: not available yet\n";
  return 2;
}

}  // namespace wingdiv
