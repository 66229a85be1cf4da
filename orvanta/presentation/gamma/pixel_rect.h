#pragma once
// Points, sizes and axis-parallel rectangles in pixels, y downwards.
#include "orvanta/drawing_engine/sketch.h"

namespace orvanta {

using PixelPoint = drawing::Point;

struct PixelSize {
  double width = 0.0;
  double height = 0.0;
};

struct PixelRect {
  double left = 0.0;
  double top = 0.0;
  double width = 0.0;
  double height = 0.0;

  double right() const { return left + width; }
  double bottom() const { return top + height; }
  PixelPoint centre() const { return {left + width / 2.0, top + height / 2.0}; }
  // Edges included; a rectangle without area contains nothing.
  bool contains(PixelPoint p) const {
    if (width <= 0.0 || height <= 0.0) return false;
    return p.x >= left && p.x <= right() && p.y >= top && p.y <= bottom();
  }
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

}  // namespace orvanta
