/*
 * Reads input through a raw descriptor, using descriptor 0 (standard input) when no path is given,
 * into a buffer, and cuts whole lines from it. next scans for a line break from start_. read_more
 * appends up to 64 KiB at a time and first drops the consumed front once it reaches half the
 * buffer. A line over most_line_bytes is reported once as too long, and the rest of it is
 * discarded as it arrives.
 */
#include "tools/wingdiv/input_lines.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "tools/wingdiv/problems.h"
#include "tools/wingdiv/single_quoted.h"

namespace wingdiv {
namespace {

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
constexpr std::size_t read_bytes = 64 * 1024;

}  // namespace

InputLines::InputLines(const std::optional<std::string>& path) : name_("standard input") {
  if (!path) return;
  name_ = single_quoted(*path);
  // owned_ is set only after a successful open, so the destructor closes only a file this object
  // opened and leaves standard input open.
  descriptor_ = ::open(path->c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor_ < 0) throw ValueProblem(name_ + " cannot be read: " + std::strerror(errno));
  owned_ = true;
}

InputLines::~InputLines() {
  if (owned_) ::close(descriptor_);
}

bool InputLines::read_more() {
  if (ended_) return false;
  // Dropping the consumed front only once it is half the buffer bounds how often each byte is
  // moved.
  if (start_ > 0 && start_ >= buffer_.size() / 2) {
    buffer_.erase(0, start_);
    start_ = 0;
  }
  char chunk[read_bytes];
  for (;;) {
    const ssize_t got = ::read(descriptor_, chunk, sizeof chunk);
    if (got > 0) {
      buffer_.append(chunk, static_cast<std::size_t>(got));
      return true;
    }
    if (got == 0) {
      ended_ = true;
      return false;
    }
    // A read interrupted by a signal is retried; any other failure throws.
    if (errno != EINTR) throw ValueProblem(name_ + " cannot be read: " + std::strerror(errno));
  }
}

std::optional<InputLine> InputLines::line_up_to(std::size_t end, std::size_t next_start) {
  // number_ also counts too-long lines, so line numbers stay those of the input.
  InputLine line{++number_, buffer_.substr(start_, end - start_), false};
  start_ = next_start;
  if (!line.text.empty() && line.text.back() == '\r') line.text.pop_back();
  if (line.number == 1 && line.text.starts_with(byte_order_mark)) line.text.erase(0, byte_order_mark.size());
  return line;
}

std::optional<InputLine> InputLines::next(bool wait) {
  for (;;) {
    const std::size_t end = buffer_.find('\n', start_);
    if (skipping_) {
      // The rest of a line too long to hold is dropped as it comes.
      if (end != std::string::npos) {
        start_ = end + 1;
        skipping_ = false;
        continue;
      }
      start_ = buffer_.size();
    } else if (end != std::string::npos) {
      // The bound is inclusive: a line of exactly most_line_bytes bytes is still returned.
      if (end - start_ <= most_line_bytes) return line_up_to(end, end + 1);
      start_ = end + 1;
      return InputLine{++number_, {}, true};
    } else if (buffer_.size() - start_ > most_line_bytes) {
      skipping_ = true;
      start_ = buffer_.size();
      return InputLine{++number_, {}, true};
    } else if (ended_) {
      // The last line may end without its line break.
      if (start_ == buffer_.size()) return std::nullopt;
      return line_up_to(buffer_.size(), buffer_.size());
    }
    // Without wait this returns nothing instead of blocking in read. read_more's result is not
    // needed, because the loop checks ended_.
    if (ended_ || !wait) return std::nullopt;
    read_more();
  }
}

}  // namespace wingdiv
