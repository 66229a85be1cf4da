#pragma once
// A JSON document whose one long array is written element by element, the
// bytes together exactly those of json_text() over the whole document.
#include <string>

#include "tools/wingdiv/result_document.h"

namespace wingdiv {

struct JsonArrayFrame {
  std::string head;   // up to the array's first element
  std::string tail;   // after its last element, to the end of the document
  std::string empty;  // the whole document when the array has no element
};

// The frame of json_text(results, units) around results[key], an empty array.
JsonArrayFrame json_array_frame(const Json& results, const Json& units, const std::string& key);

// An element of that array as it stands in the document; after the first
// with the comma that separates it from the one before.
std::string json_array_element(const Json& element, bool first);

}  // namespace wingdiv
