// The ordered stream: blocks come out in the order taken whatever the
// threads do, never more than the slots are in flight, and a stop or a
// failure ends the run cleanly.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "common/sweep_engine/ordered_stream.h"

namespace sweep_engine {
namespace {

struct Block {
  int number = 0;
  std::string text;
};

// Blocks 0..count-1; a block's text is its number, and early blocks take
// longest, so that later blocks finish first on several threads.
std::string run_numbers(unsigned jobs, int count) {
  int next = 0;
  std::string out;
  const bool finished = stream_in_order<Block>(
      jobs,
      [&](Block& block) {
        if (next == count) return false;
        block.number = next++;
        return true;
      },
      [&](Block& block) {
        std::this_thread::sleep_for(std::chrono::microseconds(50 * ((count - block.number) % 7)));
        block.text = std::to_string(block.number) + ",";
      },
      [&](Block& block) {
        out += block.text;
        return true;
      });
  EXPECT_TRUE(finished);
  return out;
}

TEST(OrderedStream, BlocksComeOutInTheOrderTakenOnAnyNumberOfThreads) {
  std::string expected;
  for (int i = 0; i < 200; ++i) expected += std::to_string(i) + ",";
  for (const unsigned jobs : {1u, 2u, 3u, 8u}) EXPECT_EQ(run_numbers(jobs, 200), expected) << jobs << " threads";
  EXPECT_EQ(run_numbers(4, 0), "");
}

TEST(OrderedStream, NeverHoldsMoreBlocksThanItsSlots) {
  for (const unsigned jobs : {1u, 2u, 5u}) {
    std::atomic<int> in_flight = 0;
    std::atomic<int> most = 0;
    int taken = 0;
    stream_in_order<Block>(
        jobs,
        [&](Block&) {
          if (taken++ == 500) return false;
          most = std::max(most.load(), ++in_flight);
          return true;
        },
        [](Block&) {},
        [&](Block&) {
          --in_flight;
          return true;
        });
    EXPECT_LE(most.load(), static_cast<int>(slots_for(jobs))) << jobs << " threads";
  }
}

// The first block is handed on while later ones cannot be taken yet: a
// stream, not a collection. Block 3 is only taken once block 0 is out; a run
// that held every block to the end would wait here for ever (the guard
// gives up after a minute).
TEST(OrderedStream, HandsOnTheFirstBlockBeforeTheLastIsTaken) {
  for (const unsigned jobs : {1u, 2u, 4u}) {
    std::mutex mutex;
    std::condition_variable first_out;
    bool delivered_first = false;
    bool waited_too_long = false;
    int next = 0;
    stream_in_order<Block>(
        jobs,
        [&](Block& block) {
          if (next == 6) return false;
          if (next == 3) {
            std::unique_lock lock(mutex);
            waited_too_long = !first_out.wait_for(lock, std::chrono::minutes(1), [&] { return delivered_first; });
          }
          block.number = next++;
          return true;
        },
        [](Block&) {},
        [&](Block& block) {
          if (block.number == 0) {
            const std::lock_guard lock(mutex);
            delivered_first = true;
            first_out.notify_all();
          }
          return true;
        });
    EXPECT_FALSE(waited_too_long) << jobs << " threads";
  }
}

TEST(OrderedStream, ADeliveryThatFailsStopsTheRunWithoutTakingTheRest) {
  for (const unsigned jobs : {1u, 3u}) {
    int taken = 0;
    int delivered = 0;
    const bool finished = stream_in_order<Block>(
        jobs,
        [&](Block& block) {
          block.number = taken++;
          return true;  // an endless stream
        },
        [](Block&) {},
        [&](Block& block) {
          ++delivered;
          return block.number < 10;
        });
    EXPECT_FALSE(finished);
    EXPECT_EQ(delivered, 11);
    EXPECT_LE(taken, 11 + static_cast<int>(slots_for(jobs))) << jobs << " threads";
  }
}

TEST(OrderedStream, AFailingComputationReachesTheCaller) {
  for (const unsigned jobs : {1u, 2u, 6u}) {
    int next = 0;
    std::vector<int> delivered;
    EXPECT_THROW(stream_in_order<Block>(
                     jobs,
                     [&](Block& block) {
                       block.number = next++;
                       return next <= 1000;
                     },
                     [](Block& block) {
                       if (block.number == 40) throw std::runtime_error("block 40");
                     },
                     [&](Block& block) {
                       delivered.push_back(block.number);
                       return true;
                     }),
                 std::runtime_error);
    ASSERT_LE(delivered.size(), 40u);
    for (std::size_t i = 0; i < delivered.size(); ++i) EXPECT_EQ(delivered[i], static_cast<int>(i));
  }
}

// Idle runs before the deliverer waits: block 0 cannot be ready before it,
// since its computation waits for the first idle (the guard gives up after a
// minute). An idle that fails stops the run.
TEST(OrderedStream, IdleRunsBeforeWaitingAndCanStopTheRun) {
  for (const unsigned jobs : {1u, 2u}) {
    std::mutex mutex;
    std::condition_variable idled;
    int idles = 0;
    int taken = 0;
    const bool finished = stream_in_order<Block>(
        jobs,
        [&](Block& block) {
          block.number = taken++;
          return taken <= 50;
        },
        [&](Block& block) {
          if (block.number != 0) return;
          std::unique_lock lock(mutex);
          idled.wait_for(lock, std::chrono::minutes(1), [&] { return idles > 0; });
        },
        [](Block&) { return true; },
        [&] {
          const std::lock_guard lock(mutex);
          ++idles;
          idled.notify_all();
          return false;
        });
    EXPECT_FALSE(finished);
    EXPECT_EQ(idles, 1);
    if (jobs == 1) {
      EXPECT_EQ(taken, 0);  // in turn, idle comes before each take
    }
  }
}

TEST(OrderedStream, BlocksDoubleUpToTheLargestSize) {
  const std::vector<std::size_t> sizes = {block_size(0, 64), block_size(1, 64), block_size(2, 64),
                                          block_size(6, 64), block_size(7, 64), block_size(500, 64)};
  EXPECT_EQ(sizes, (std::vector<std::size_t>{1, 2, 4, 64, 64, 64}));
}

}  // namespace
}  // namespace sweep_engine
