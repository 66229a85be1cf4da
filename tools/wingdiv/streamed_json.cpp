#include "tools/wingdiv/streamed_json.h"

#include <stdexcept>

namespace wingdiv {
namespace {

// The array of a top-level key stands two levels deep: its elements four blanks in.
constexpr const char* element_indent = "    ";

}  // namespace

JsonArrayFrame json_array_frame(const Json& results, const Json& units, const std::string& key) {
  JsonArrayFrame frame;
  frame.empty = json_text(results, units);
  const std::string opening = "\n  " + Json(key).dump() + ": [";
  const std::size_t at = frame.empty.find(opening + "]");
  if (at == std::string::npos) throw std::logic_error("no empty array " + key + " in the document");
  const std::size_t inside = at + opening.size();
  frame.head = frame.empty.substr(0, inside) + "\n";
  frame.tail = "\n  ]" + frame.empty.substr(inside + 1);
  return frame;
}

std::string json_array_element(const Json& element, bool first) {
  std::string text = first ? element_indent : std::string(",\n") + element_indent;
  for (const char c : element.dump(2)) {
    text += c;
    // A line break stands only between tokens: inside a string it is written \n.
    if (c == '\n') text += element_indent;
  }
  return text;
}

}  // namespace wingdiv
