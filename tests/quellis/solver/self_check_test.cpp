// The self-check printed by "quellis --self-test": eight lines, the reference
// speeds for M = 1 to 6 (docs/worked_examples.md, example 2), the prismatic wing and success.
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "quellis/solver/self_check.h"

namespace quellis {
namespace {

using testing::MatchesRegex;

TEST(SelfCheck, PrintsEightLinesAndSucceeds) {
  std::ostringstream out, err;
  EXPECT_EQ(run_self_check(out, err), 0);
  EXPECT_EQ(err.str(), "");
  std::vector<std::string> lines;
  std::istringstream in(out.str());
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 8u) << out.str();
  const char* speeds[] = {"218\\.82596", "208\\.70595", "208\\.54204", "208\\.54174", "208\\.54174", "208\\.54174"};
  for (int m = 1; m <= 6; ++m) {
    EXPECT_THAT(lines[m - 1], MatchesRegex("Referentni trapez M=" + std::to_string(m) + ": VD=" + speeds[m - 1] +
                                           "[0-9]{4} m/s, residual=[0-9]\\.[0-9]{2}e[-+][0-9]{2}"));
  }
  EXPECT_THAT(lines[6], MatchesRegex("Prizmaticno krilo: VD_analiticki=[0-9]+\\.[0-9]{9} m/s, "
                                     "VD_Galerkin=[0-9]+\\.[0-9]{9} m/s"));
  EXPECT_EQ(lines[7], "SVI NUMERICKI TESTOVI SU USPESNI.");
  EXPECT_EQ(out.str().back(), '\n');
}

}  // namespace
}  // namespace quellis
