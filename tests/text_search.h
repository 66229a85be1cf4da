#pragma once
// Substring and line checks the tests share when they read a program's output.
#include <sstream>
#include <string>

namespace test_support {

inline bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

inline bool starts_with(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

// The first line of `text` that begins with `start`, or "" when none does.
inline std::string line_starting(const std::string& text, const std::string& start) {
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (starts_with(line, start)) return line;
  }
  return "";
}

// Whether `text` holds `line` as a whole line.
inline bool has_line(const std::string& text, const std::string& line) {
  std::istringstream in(text);
  for (std::string each; std::getline(in, each);) {
    if (each == line) return true;
  }
  return false;
}

}  // namespace test_support
