#pragma once
// 'text', as messages quote what the user typed. Named apart from std::quoted,
// which argument-dependent lookup would otherwise find for a std::string.
#include <string>
#include <string_view>

namespace wingdiv {

// Built by append: GCC 12 warns falsely (-Wrestrict) on "'" + text + "'".
inline std::string single_quoted(std::string_view text) {
  std::string result(1, '\'');
  result.append(text).push_back('\'');
  return result;
}

}  // namespace wingdiv
