#pragma once
// The lines of a batch's input, read as they come: a line is there as soon as
// it is complete, so a slow writer's cases are computed one by one, and the
// lines already read are taken together.
#include <cstddef>
#include <optional>
#include <string>

namespace wingdiv {

struct InputLine {
  std::size_t number = 0;  // from 1
  std::string text;        // without its line end (LF or CR LF) and, on line 1, a byte-order mark
  bool too_long = false;   // longer than most_line_bytes; its text is dropped
};

class InputLines {
 public:
  // A case is a short line; a longer one is no case and is not held.
  static constexpr std::size_t most_line_bytes = 1024 * 1024;

  // The file, or standard input without one. Throws ValueProblem naming a
  // file that cannot be opened.
  explicit InputLines(const std::optional<std::string>& path);
  ~InputLines();
  InputLines(const InputLines&) = delete;
  InputLines& operator=(const InputLines&) = delete;

  // "standard input" or 'PATH', for messages.
  const std::string& name() const { return name_; }

  // The next line; none at the end of the input. Without `wait`, also none
  // when no whole line has arrived yet. Throws ValueProblem when the input
  // cannot be read.
  std::optional<InputLine> next(bool wait);

 private:
  bool read_more();  // false at the end of the input
  std::optional<InputLine> line_up_to(std::size_t end, std::size_t next_start);

  int descriptor_ = 0;
  bool owned_ = false;
  std::string name_;
  std::string buffer_;
  std::size_t start_ = 0;   // of the next line in the buffer
  std::size_t number_ = 0;  // of the last line handed on
  bool ended_ = false;
  bool skipping_ = false;  // the rest of a line that is too long
};

}  // namespace wingdiv
