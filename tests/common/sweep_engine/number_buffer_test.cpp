// The numbers of a run: room for every number below and above the size that
// takes huge pages, and a count too large for memory refused, not wrapped.
#include <cstddef>
#include <limits>
#include <new>

#include <gtest/gtest.h>

#include "common/sweep_engine/number_buffer.h"

namespace sweep_engine {
namespace {

TEST(NumberBuffer, HoldsEveryNumberOfSmallAndLargeRuns) {
  // 0 and 1 numbers, just below and above one huge page (2 MiB), and an uneven size beyond.
  for (const std::size_t count :
       {std::size_t{0}, std::size_t{1}, std::size_t{262'143}, std::size_t{262'145}, std::size_t{1'000'003}}) {
    const NumberBuffer numbers = number_buffer(count);
    ASSERT_NE(numbers, nullptr) << count;
    for (std::size_t i = 0; i < count; ++i) numbers[i] = static_cast<double>(i);
    if (count > 0) {
      EXPECT_EQ(numbers[count - 1], static_cast<double>(count - 1)) << count;
    }
  }
}

TEST(NumberBuffer, RefusesACountWhoseBytesOverflow) {
  EXPECT_THROW(number_buffer(std::numeric_limits<std::size_t>::max() / 4), std::bad_alloc);
  EXPECT_THROW(number_buffer(std::numeric_limits<std::size_t>::max()), std::bad_alloc);
}

}  // namespace
}  // namespace sweep_engine
