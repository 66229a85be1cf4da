#include "common/sweep_engine/point_grid.h"

#include <limits>
#include <utility>

namespace sweep_engine {

std::optional<std::size_t> point_count(const std::vector<std::size_t>& sizes, std::size_t most) {
  std::size_t count = 1;
  for (const std::size_t size : sizes) {
    // count * size > most, asked without overflowing.
    if (size != 0 && count > most / size) return std::nullopt;
    count *= size;
  }
  return count;
}

PointGrid::PointGrid(std::vector<std::size_t> sizes) : sizes_(std::move(sizes)) {
  size_ = *point_count(sizes_, std::numeric_limits<std::size_t>::max());
}

void PointGrid::indices_of(std::size_t point, std::vector<std::size_t>& at) const {
  at.resize(sizes_.size());
  for (std::size_t axis = sizes_.size(); axis-- > 0;) {
    at[axis] = point % sizes_[axis];
    point /= sizes_[axis];
  }
}

}  // namespace sweep_engine
