#include "tools/wingdiv/console.h"

#include "common/cli/console_output.h"

namespace wingdiv {
int write_output(const std::string& text) { return cli::write_output("wingdiv", text); }

}  // namespace wingdiv
