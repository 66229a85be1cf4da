#include "common/sweep_engine/ordered_stream.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <type_traits>

namespace sweep_engine {
namespace {

bool run_in_turn(const Stages& stages) {
  for (;;) {
    if (stages.idle && !stages.idle()) return false;
    if (!stages.take(0)) return true;
    stages.compute(0);
    if (!stages.deliver(0)) return false;
  }
}

// The shared state of a run on several threads. Block n lives in slot
// n % slots from its taking until it is handed on.
class ThreadedRun {
 public:
  ThreadedRun(const Stages& stages, std::size_t slots) : stages_(stages), ready_(slots, 0) {}

  void work() {
    for (;;) {
      std::size_t block = 0;
      if (!take_next(block)) return;
      if (!run_stage([&] { stages_.compute(slot_of(block)); })) return;
      {
        const std::lock_guard lock(mutex_);
        ready_[slot_of(block)] = 1;
      }
      block_ready_.notify_one();
    }
  }

  // On the calling thread: every block in order, until the last or a stop.
  bool deliver_all() {
    for (std::size_t next = 0;; ++next) {
      if (!wait_for(next)) return !stopped_by_stage_;
      const bool go_on = run_stage([&] { return stages_.deliver(slot_of(next)); });
      {
        const std::lock_guard lock(mutex_);
        ready_[slot_of(next)] = 0;
        delivered_ = next + 1;
        slot_free_.notify_all();
      }
      if (!go_on) return stop_by_stage();
    }
  }

  // After a failed stage or a stop: the threads end without taking more.
  void stop() {
    const std::lock_guard lock(mutex_);
    stopped_ = true;
    slot_free_.notify_all();
    block_ready_.notify_all();
  }

  void rethrow_failure() const {
    if (failure_) std::rethrow_exception(failure_);
  }

 private:
  std::size_t slot_of(std::size_t block) const { return block % ready_.size(); }

  // Takes the next block into its slot once the slot is free. The taking is
  // one at a time, so blocks are taken in order even when take waits.
  bool take_next(std::size_t& block) {
    const std::lock_guard taking(take_mutex_);
    {
      std::unique_lock lock(mutex_);
      slot_free_.wait(lock, [&] { return stopped_ || exhausted_ || taken_ - delivered_ < ready_.size(); });
      if (stopped_ || exhausted_) return false;
      block = taken_;
    }
    bool got = false;
    if (!run_stage([&] { got = stages_.take(slot_of(block)); })) return false;
    const std::lock_guard lock(mutex_);
    if (!got) {
      exhausted_ = true;
      block_ready_.notify_all();
      slot_free_.notify_all();
      return false;
    }
    taken_ = block + 1;
    return true;
  }

  // Waits until block `next` is ready (true) or there is nothing more to
  // hand on (false); flushes through idle before waiting.
  bool wait_for(std::size_t next) {
    std::unique_lock lock(mutex_);
    const auto decided = [&] { return ready_[slot_of(next)] || stopped_ || (exhausted_ && next == taken_); };
    if (!decided() && stages_.idle) {
      lock.unlock();
      const bool go_on = run_stage([&] { return stages_.idle(); });
      lock.lock();
      if (!go_on) {
        lock.unlock();
        stop_by_stage();
        return false;
      }
    }
    block_ready_.wait(lock, decided);
    return ready_[slot_of(next)] && !stopped_;
  }

  bool stop_by_stage() {
    {
      const std::lock_guard lock(mutex_);
      stopped_by_stage_ = true;
    }
    stop();
    return false;
  }

  // Runs a stage; an exception is kept for the calling thread and stops the run.
  template <class Stage>
  bool run_stage(Stage&& stage) {
    try {
      if constexpr (std::is_same_v<decltype(stage()), bool>) {
        return stage();
      } else {
        stage();
        return true;
      }
    } catch (...) {
      {
        const std::lock_guard lock(mutex_);
        if (!failure_) failure_ = std::current_exception();
      }
      stop();
      return false;
    }
  }

  const Stages& stages_;
  std::mutex take_mutex_;
  std::mutex mutex_;
  std::condition_variable slot_free_;
  std::condition_variable block_ready_;
  std::vector<char> ready_;  // per slot: its block is computed
  std::size_t taken_ = 0;
  std::size_t delivered_ = 0;
  bool exhausted_ = false;
  bool stopped_ = false;
  bool stopped_by_stage_ = false;
  std::exception_ptr failure_;
};

}  // namespace

std::size_t slots_for(unsigned jobs) { return 4 * std::max(jobs, 1u); }

bool run_in_order(const Stages& stages, unsigned jobs, std::size_t slots) {
  if (jobs <= 1) return run_in_turn(stages);
  ThreadedRun run(stages, std::max<std::size_t>(slots, 1));
  std::vector<std::thread> threads;
  bool delivered = false;
  try {
    for (unsigned i = 0; i < jobs; ++i) threads.emplace_back([&run] { run.work(); });
    delivered = run.deliver_all();
  } catch (...) {
    run.stop();
    for (std::thread& thread : threads) thread.join();
    throw;
  }
  run.stop();
  for (std::thread& thread : threads) thread.join();
  run.rethrow_failure();
  return delivered;
}

std::size_t block_size(std::size_t number, std::size_t largest) {
  if (number >= 63) return largest;
  return std::min(largest, std::size_t{1} << number);
}

}  // namespace sweep_engine
