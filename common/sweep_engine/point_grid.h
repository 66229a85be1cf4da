#pragma once
// The points of a sweep: every combination of the values of its axes, the
// last axis changing fastest, numbered from 0. A point's values are found
// from its number alone, so no list of points is ever held.
#include <cstddef>
#include <optional>
#include <vector>

namespace sweep_engine {

// The number of points of axes of these sizes; none when it exceeds `most`.
std::optional<std::size_t> point_count(const std::vector<std::size_t>& sizes, std::size_t most);

class PointGrid {
 public:
  // Axes of these sizes, each at least 1, whose point count fits a size_t
  // (as point_count() has checked).
  explicit PointGrid(std::vector<std::size_t> sizes);

  std::size_t size() const { return size_; }

  // The index on each axis of point `point` (< size()).
  void indices_of(std::size_t point, std::vector<std::size_t>& at) const;

 private:
  std::vector<std::size_t> sizes_;
  std::size_t size_ = 1;
};

}  // namespace sweep_engine
