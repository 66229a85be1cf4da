// Every text the sources look up (language::text, language::format,
// language::mark, ui::shown with a literal) is in both catalogs, translated,
// with the placeholders of its msgid; and the English catalog holds no
// Serbian letters.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/language/embedded_catalogs.h"
#include "common/language/po_catalog.h"

namespace language {
namespace {

struct Lookup {
  std::string msgid;
  std::string file;
};

constexpr std::string_view lookup_calls[] = {"language::text(", "language::format(", "language::mark(", "ui::shown("};
// Folders whose texts go through the catalogs so far.
constexpr std::string_view scanned_folders[] = {"quellis", "common"};

std::string read_whole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

char unescaped(char code) {
  switch (code) {
    case 'n': return '\n';
    case 't': return '\t';
    default: return code;  // \" and \\ stand for themselves
  }
}

// The string literals from `at` on, joined as the compiler joins adjacent
// literals; empty when no literal follows (a lookup of a variable).
std::string literal_at(const std::string& source, std::size_t at) {
  std::string text;
  for (;;) {
    at = source.find_first_not_of(" \t\n", at);
    if (at == std::string::npos || source[at] != '"') return text;
    for (++at; at < source.size() && source[at] != '"'; ++at) {
      text += source[at] == '\\' ? unescaped(source[++at]) : source[at];
    }
    ++at;
  }
}

std::vector<Lookup> lookups_in_sources() {
  std::vector<Lookup> found;
  for (std::string_view folder : scanned_folders) {
    const std::filesystem::path root = std::filesystem::path(SOURCE_DIR) / folder;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
      const auto extension = entry.path().extension();
      if (extension != ".cpp" && extension != ".h") continue;
      const std::string source = read_whole(entry.path());
      for (std::string_view call : lookup_calls) {
        for (auto at = source.find(call); at != std::string::npos; at = source.find(call, at + 1)) {
          std::string msgid = literal_at(source, at + call.size());
          if (!msgid.empty()) found.push_back({std::move(msgid), entry.path().lexically_relative(SOURCE_DIR).string()});
        }
      }
    }
  }
  return found;
}

// {…} of fmt and %1 / %s of Qt and printf, in order of appearance, sorted.
std::vector<std::string> placeholders(const std::string& text) {
  std::vector<std::string> found;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '{') {
      const auto end = text.find('}', i);
      found.push_back(text.substr(i, end - i + 1));
    } else if (text[i] == '%' && i + 1 < text.size() && std::isalnum(static_cast<unsigned char>(text[i + 1]))) {
      found.push_back(text.substr(i, 2));
    }
  }
  std::sort(found.begin(), found.end());
  return found;
}

TEST(Catalogs, TheScanFindsTheLookupsOfTheSources) {
  // A scan that finds nothing would pass every check below.
  const std::vector<Lookup> lookups = lookups_in_sources();
  const auto has = [&](std::string_view msgid) {
    return std::any_of(lookups.begin(), lookups.end(), [&](const Lookup& l) { return l.msgid == msgid; });
  };
  EXPECT_TRUE(has("Calculate"));
  EXPECT_TRUE(has("Parametar {} mora biti pozitivan."));
  EXPECT_TRUE(has("Semi-span L [m]"));  // marked in a table
}

TEST(Catalogs, EveryLookedUpTextIsTranslatedInBothWithItsPlaceholders) {
  const PoCatalog catalogs[] = {read_po_catalog(english_catalog_text()), read_po_catalog(serbian_catalog_text())};
  const char* names[] = {"po/en.po", "po/sr.po"};
  for (const Lookup& lookup : lookups_in_sources()) {
    for (int c = 0; c < 2; ++c) {
      const auto found = catalogs[c].find(lookup.msgid);
      if (found == catalogs[c].end()) {
        ADD_FAILURE() << names[c] << " misses \"" << lookup.msgid << "\" of " << lookup.file;
        continue;
      }
      EXPECT_EQ(placeholders(found->second), placeholders(lookup.msgid))
          << names[c] << ": \"" << found->second << "\" for \"" << lookup.msgid << "\"";
    }
  }
}

TEST(Catalogs, TheEnglishCatalogHasNoSerbianLetters) {
  for (const auto& [msgid, english] : read_po_catalog(english_catalog_text())) {
    for (std::string_view letter : {"č", "ć", "š", "ž", "đ", "Č", "Ć", "Š", "Ž", "Đ"}) {
      EXPECT_EQ(english.find(letter), std::string::npos) << english;
    }
  }
}

}  // namespace
}  // namespace language
