#include "common/language/language_option.h"

namespace language {
namespace {

constexpr std::string_view option = "--lang";

std::string refused(std::string_view where, std::string_view value) {
  return "unknown language '" + std::string(value) + "' in " + std::string(where) + " (choices: en, sr)";
}

}  // namespace

std::optional<Choice> choice_named(std::string_view name) {
  if (name == "en") return Choice::English;
  if (name == "sr") return Choice::Serbian;
  return std::nullopt;
}

std::string_view name_of(Choice choice) {
  switch (choice) {
    case Choice::English: return "en";
    case Choice::Serbian: return "sr";
    case Choice::Default: break;
  }
  return {};
}

StartChoice start_choice(std::optional<std::string_view> option_value, const char* variable_value) {
  if (option_value) {
    if (const auto choice = choice_named(*option_value)) return {choice, {}};
    return {std::nullopt, refused(option, *option_value)};
  }
  if (variable_value && *variable_value) {  // set but empty: as unset
    if (const auto choice = choice_named(variable_value)) return {choice, {}};
    return {std::nullopt, refused(language_variable, variable_value)};
  }
  return {};
}

std::optional<std::string> language_option(int argc, const char* const* argv) {
  std::optional<std::string> value;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == option) {
      value = i + 1 < argc ? argv[++i] : "";
    } else if (arg.starts_with(option) && arg.size() > option.size() && arg[option.size()] == '=') {
      value = std::string(arg.substr(option.size() + 1));
    }
  }
  return value;
}

}  // namespace language
