#pragma once
// The parts of a Markdown document that a program writes. Each lies between
// two lines of their own,
//   <!-- generated: DIRECTIVE -->
//   <!-- end generated -->
// and the directive says what belongs there ("classes", "wingdiv sweep ...").
// Everything outside the blocks is written by hand and left as it is.
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace guide {

// A document whose blocks cannot be read: an opening line without its end,
// an end without an opening, or a block inside a block.
class GuideError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct GeneratedBlock {
  std::string directive;
  std::size_t content_begin;  // the first character after the opening line
  std::size_t content_end;    // the first character of the end line
};

// The blocks in document order. Throws GuideError naming the line at fault.
std::vector<GeneratedBlock> generated_blocks(const std::string& text);

// The text with the content of every block replaced by content_of(directive);
// the marker lines stay. The content should end with a line break.
std::string fill_generated_blocks(const std::string& text,
                                  const std::function<std::string(const std::string& directive)>& content_of);

}  // namespace guide
