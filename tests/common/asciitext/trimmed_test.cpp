// ASCII trimming: the six white space characters of the "C" locale's isspace
// leave both ends, and nothing else does; a caller may name a narrower set.
#include "common/asciitext/trimmed.h"

#include <string_view>

#include <gtest/gtest.h>

namespace {

struct Case {
  std::string_view text;
  std::string_view blanks;
  std::string_view expected;
};

TEST(AsciiTrimmed, CutsTheBlanksAtBothEndsAndKeepsTheInside) {
  using asciitext::white_space;
  const Case cases[] = {
      {"", white_space, ""},
      {" \t\n\r\f\v", white_space, ""},
      {"\f\v 2412 \t\r\n", white_space, "2412"},
      {"  NACA  4 ", white_space, "NACA  4"},                       // inner spaces stay
      {"\xC2\xA0V_D\xC2\xA0", white_space, "\xC2\xA0V_D\xC2\xA0"},  // a non-breaking space is no ASCII blank
      {std::string_view("\0x\0", 3), white_space, std::string_view("\0x\0", 3)},  // NUL is no blank
      {"\fnote\n\r\t ", " \t\r\n", "\fnote"},                                     // a narrower set leaves the rest
      {" NACA 5\n", " \t", "NACA 5\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(asciitext::trimmed(c.text, c.blanks), c.expected) << c.text;
}

}  // namespace
