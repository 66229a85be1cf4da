#pragma once
// The language a program is started in: "--lang en|sr" on its command line,
// else the environment variable WINGDIV_LANG (en|sr); else the program's own
// remembered choice, or none.
#include <optional>
#include <string>
#include <string_view>

#include "common/language/language.h"

namespace language {

inline constexpr std::string_view language_variable = "WINGDIV_LANG";

// "en" or "sr"; nothing for any other name.
std::optional<Choice> choice_named(std::string_view name);
// The name of a choice ("en", "sr"), empty for Default.
std::string_view name_of(Choice choice);

struct StartChoice {
  std::optional<Choice> choice;  // nothing: neither the option nor the variable chose
  std::string problem;           // a value that names no language, for the error message
};

// The value of "--lang" (nothing when not given) and of the environment
// variable (nullptr when unset; empty counts as unset) decide, the option first.
StartChoice start_choice(std::optional<std::string_view> option_value, const char* variable_value);

// The value of "--lang NAME" or "--lang=NAME" in the arguments after the
// program's name; the last one given counts. A "--lang" at the end has the
// empty value, which names no language.
std::optional<std::string> language_option(int argc, const char* const* argv);

}  // namespace language
