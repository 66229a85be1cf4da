// White space and lines of UTF-8 texts as the reports read them. The white
// space is that of the Unicode Character Database.
#include "orvanta/reports/content/utf8_text.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace orvanta {
namespace {

TEST(Utf8Text, TrimmingTakesUnicodeSpaceFromBothEndsOnly) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", ""},
      {" \t\r\n", ""},
      {"  a = 1  ", "a = 1"},
      {"\u00A0V_D\u00A0\u00A0=\u00A01\u00A0", "V_D\u00A0\u00A0=\u00A01"},  // non-breaking spaces
      {"\u2003\u3000KONAČNI\u2028", "KONAČNI"},  // em space, ideographic space, line separator
      {"č ", "č"},                               // a two-byte letter at the edge stays whole
      {"\xC2\x20", "\xC2"},                      // a cut-off sequence is no space
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(trimmed(text), expected) << text;
}

TEST(Utf8Text, LinesSplitAtEveryLineFeedKeepingEmptyOnes) {
  EXPECT_EQ(split_text_lines("a"), (std::vector<std::string_view>{"a"}));
  EXPECT_EQ(split_text_lines("a\n\nb\n"), (std::vector<std::string_view>{"a", "", "b", ""}));
}

}  // namespace
}  // namespace orvanta
