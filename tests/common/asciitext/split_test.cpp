// Cutting a text at a separator: every part kept, empty ones included, so a
// range "1::2" has three parts and a key path "a.b" two.
#include "common/asciitext/split.h"

#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(AsciiSplit, KeepsEveryPartBetweenTheSeparatorsEmptyOnesIncluded) {
  using Parts = std::vector<std::string_view>;
  EXPECT_EQ(asciitext::split("", ':'), Parts{""});
  EXPECT_EQ(asciitext::split("1mm", ':'), Parts{"1mm"});
  EXPECT_EQ(asciitext::split("1:3:0.5", ':'), (Parts{"1", "3", "0.5"}));
  EXPECT_EQ(asciitext::split("1::2:", ':'), (Parts{"1", "", "2", ""}));
  EXPECT_EQ(asciitext::split("exact.galerkin_error.V_D", '.'), (Parts{"exact", "galerkin_error", "V_D"}));
}

}  // namespace
