#pragma once
// Room for the numbers of many points, in memory the system may back with
// huge pages: a million points of fifty columns would otherwise touch a
// hundred thousand small pages, each first touch a fault.
#include <cstddef>
#include <memory>

namespace sweep_engine {

struct NumberBufferRelease {
  void operator()(double* numbers) const;
};
using NumberBuffer = std::unique_ptr<double[], NumberBufferRelease>;

// Room for `count` numbers, not filled. Throws std::bad_alloc.
NumberBuffer number_buffer(std::size_t count);

}  // namespace sweep_engine
