#pragma once
// For tests of drawings: whether a straight line of a sketch passes through
// the box a label covers.
#include <algorithm>

#include <QRectF>

#include "orvanta/drawing_engine/sketch.h"

namespace test_support {

// Whether the segment a-b passes through `box` (clipped against its two
// pairs of sides in turn).
inline bool crosses(const QRectF& box, orvanta::drawing::Point a, orvanta::drawing::Point b) {
  double t0 = 0, t1 = 1;
  const double d[2] = {b.x - a.x, b.y - a.y};
  const double lo[2] = {box.left() - a.x, box.top() - a.y};
  const double hi[2] = {box.right() - a.x, box.bottom() - a.y};
  for (int axis = 0; axis < 2; ++axis) {
    if (d[axis] == 0) {
      if (lo[axis] > 0 || hi[axis] < 0) return false;
      continue;
    }
    t0 = std::max(t0, std::min(lo[axis] / d[axis], hi[axis] / d[axis]));
    t1 = std::min(t1, std::max(lo[axis] / d[axis], hi[axis] / d[axis]));
  }
  return t0 <= t1;
}

}  // namespace test_support
