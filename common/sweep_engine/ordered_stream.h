#pragma once
// Many independent blocks of work computed on several threads and handed on
// in the order they were taken, each as soon as it and those before it are
// done. At most a fixed number of blocks is between being taken and being
// handed on, so memory stays flat however long the stream; and since a block
// is taken, computed and handed on whole, the result does not depend on the
// number of threads.
#include <cstddef>
#include <functional>
#include <vector>

namespace sweep_engine {

// The stages of a run, each given the slot (an index into the caller's
// storage) of the block it works on.
struct Stages {
  // Fills the slot with the next block; false when there is none. Called
  // one at a time, in order, on any thread (it may wait for input).
  std::function<bool(std::size_t slot)> take;
  // Computes the block in the slot; called on several threads at once.
  std::function<void(std::size_t slot)> compute;
  // Hands the computed block on, on the thread that runs the stream, in the
  // order the blocks were taken. False stops the run.
  std::function<bool(std::size_t slot)> deliver;
  // Optional: called on that thread before it waits for the next block (a
  // place to flush what deliver gathered). False stops the run.
  std::function<bool()> idle;
};

// Slots for `jobs` threads: enough that every thread has work while the
// oldest block is still being computed.
std::size_t slots_for(unsigned jobs);

// Runs the stages with `jobs` computing threads; with one, everything runs
// in turn on the calling thread and no thread is started. Returns false when
// deliver or idle stopped the run. An exception from any stage stops the run
// and is rethrown here once every thread has ended.
bool run_in_order(const Stages& stages, unsigned jobs, std::size_t slots);

// The size of block `number` of a stream: 1, 2, 4, ... up to `largest`, so
// that the first results come at once and later blocks are large enough to
// make the handing over between threads rare.
std::size_t block_size(std::size_t number, std::size_t largest);

// run_in_order over blocks of type Block kept in slots_for(jobs) slots.
template <class Block>
bool stream_in_order(unsigned jobs, const std::function<bool(Block&)>& take, const std::function<void(Block&)>& compute,
                     const std::function<bool(Block&)>& deliver, const std::function<bool()>& idle = {}) {
  std::vector<Block> blocks(slots_for(jobs));
  const Stages stages{[&](std::size_t slot) { return take(blocks[slot]); },
                      [&](std::size_t slot) { compute(blocks[slot]); },
                      [&](std::size_t slot) { return deliver(blocks[slot]); }, idle};
  return run_in_order(stages, jobs, blocks.size());
}

}  // namespace sweep_engine
