#include "common/sweep_engine/number_buffer.h"

#include <cstdlib>
#include <limits>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace sweep_engine {
namespace {

constexpr std::size_t huge_page = std::size_t{2} << 20;

}  // namespace

void NumberBufferRelease::operator()(double* numbers) const { std::free(numbers); }

NumberBuffer number_buffer(std::size_t count) {
  if (count > (std::numeric_limits<std::size_t>::max() - huge_page) / sizeof(double)) throw std::bad_alloc();
  const std::size_t bytes = (count == 0 ? 1 : count) * sizeof(double);
  // Below one huge page a huge page would only be zeroed in vain.
  if (bytes < huge_page) {
    void* memory = std::malloc(bytes);
    if (!memory) throw std::bad_alloc();
    return NumberBuffer(static_cast<double*>(memory));
  }
  const std::size_t rounded = (bytes + huge_page - 1) / huge_page * huge_page;
  void* memory = std::aligned_alloc(huge_page, rounded);
  if (!memory) throw std::bad_alloc();
#if defined(__linux__)
  madvise(memory, rounded, MADV_HUGEPAGE);  // a hint: refused, the pages stay small
#endif
  return NumberBuffer(static_cast<double*>(memory));
}

}  // namespace sweep_engine
