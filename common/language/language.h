#pragma once
// The language of the texts a user reads. Every such text is written in the
// code as it is shown without a choice (its msgid); the catalogs po/en.po and
// po/sr.po give its English and Serbian. With no choice made, or for a text
// missing from the chosen catalog, the msgid itself is shown.
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace language {

enum class Choice { Default, English, Serbian };

// Chosen once at start-up (or from a window's menu); read from any thread.
void set(Choice choice);
Choice current();

// The text in the current language.
std::string text(std::string_view msgid);
// The same for a text that needs two translations: the context tells them apart.
std::string text_in(std::string_view context, std::string_view msgid);

// Marks a text for the catalogs where it is written into a table and looked
// up later by text(); it returns the text unchanged.
constexpr const char* mark(const char* msgid) { return msgid; }

// A translation with its {} placeholders filled; one whose placeholders do not
// fit the arguments (a slip the catalogs' test catches) gives way to the msgid
// rather than ending the program.
template <typename... Args>
std::string format_translation(std::string_view translation, std::string_view msgid, const Args&... args) {
  try {
    return fmt::format(fmt::runtime(translation), args...);
  } catch (const fmt::format_error&) {
    return fmt::format(fmt::runtime(msgid), args...);
  }
}

// The text in the current language with its {} placeholders filled.
template <typename... Args>
std::string format(std::string_view msgid, const Args&... args) {
  return format_translation(text(msgid), msgid, args...);
}

}  // namespace language
