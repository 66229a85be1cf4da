// Reading UTF-8 as the command line and the reports need it: every encoding
// rule that makes a byte sequence invalid has its case.
#include "common/asciitext/utf8_decode.h"

#include <string>

#include <gtest/gtest.h>

namespace {

TEST(Utf8Decode, ValidTextsAndEachRuleThatMakesOneInvalid) {
  const std::pair<std::string, bool> cases[] = {
      {"b=10", true},
      {"Lovački avion", true},           // two-byte č
      {"\xE2\x80\xA6", true},            // U+2026, three bytes
      {"\xF0\x9F\xA7\xAE", true},        // U+1F9EE, four bytes
      {"\xC0\x80", false},               // overlong NUL
      {"\xE0\x80\xAF", false},           // overlong '/'
      {"\xED\xA0\x80", false},           // a surrogate
      {"\xF4\x90\x80\x80", false},       // above U+10FFFF
      {"\xE2\x80", false},               // cut short
      {"\x80", false},                   // a stray continuation byte
      {std::string("a\xC4", 2), false},  // cut short at the end
  };
  for (const auto& [text, valid] : cases) EXPECT_EQ(asciitext::is_valid_utf8(text), valid) << text;
}

TEST(Utf8Decode, ACharacterGivesItsCodePointAndLength) {
  const asciitext::Utf8Character c = asciitext::utf8_character_at("č", 0);
  EXPECT_TRUE(c.valid);
  EXPECT_EQ(c.code_point, U'č');
  EXPECT_EQ(c.length, 2u);
  const asciitext::Utf8Character stray = asciitext::utf8_character_at("\x80x", 0);
  EXPECT_FALSE(stray.valid);
  EXPECT_EQ(stray.length, 1u);  // one byte on, so a reader goes on
}

}  // namespace
