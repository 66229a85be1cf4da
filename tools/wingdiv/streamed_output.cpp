#include "tools/wingdiv/streamed_output.h"

#include "common/cli/console_output.h"

namespace wingdiv {
namespace {

// Large enough that a write per part costs little, small enough to stay flat.
constexpr std::size_t gathered_bytes = 64 * 1024;

}  // namespace

bool StreamedOutput::add(std::string_view text) {
  gathered_ += text;
  return gathered_.size() < gathered_bytes ? !failed_ : flush();
}

bool StreamedOutput::flush() {
  if (failed_) return false;
  failed_ = cli::write_output("wingdiv", gathered_) != 0;
  gathered_.clear();
  return !failed_;
}

int StreamedOutput::finish() { return flush() ? 0 : 1; }

}  // namespace wingdiv
