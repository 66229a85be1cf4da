// The points of a sweep: every combination, the last axis fastest, and a
// count that refuses to overflow.
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "common/sweep_engine/point_grid.h"

namespace sweep_engine {
namespace {

TEST(PointGrid, NumbersEveryCombinationWithTheLastAxisFastest) {
  const PointGrid grid({2, 3});
  ASSERT_EQ(grid.size(), 6u);
  std::vector<std::size_t> at;
  const std::vector<std::vector<std::size_t>> expected = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}};
  for (std::size_t point = 0; point < grid.size(); ++point) {
    grid.indices_of(point, at);
    EXPECT_EQ(at, expected[point]) << point;
  }
  const PointGrid no_axes({});
  EXPECT_EQ(no_axes.size(), 1u);
}

TEST(PointGrid, CountsUpToTheLimitAndRefusesBeyondWithoutOverflow) {
  EXPECT_EQ(point_count({10000, 10000}, 100'000'000), 100'000'000u);
  EXPECT_EQ(point_count({10000, 10001}, 100'000'000), std::nullopt);
  const std::size_t huge = std::numeric_limits<std::size_t>::max() / 2;
  EXPECT_EQ(point_count({huge, huge, huge}, 100'000'000), std::nullopt);  // the product wraps around
}

}  // namespace
}  // namespace sweep_engine
