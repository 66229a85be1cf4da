#pragma once
// Places a unit-chord contour into a W x H box centred at (X + W/2, Y) at true aspect ratio.
#include "orvanta/drawing_engine/sketch.h"
#include "orvanta/model/naca_geometry.h"

namespace orvanta {

struct NacaSectionMapping {
  double min_x = 0, max_x = 0, min_y = 0, max_y = 0;
  double scale = 0;  // pixels per chord
  double width = 0;  // drawn width and height
  double height = 0;
  double sx = 0;  // left and top edges
  double sy = 0;
  double chord_y = 0;  // where y = 0 lies

  drawing::Point map(const Point& p) const { return {sx + (p.x - min_x) * scale, sy + (max_y - p.y) * scale}; }
  // Pixel x of a chord position.
  double x_at(double x) const { return sx + (x - min_x) * scale; }
};

// Needs at least one point.
NacaSectionMapping naca_section_mapping(const Surface& points, double W, double H, double X, double Y);

std::vector<drawing::Point> naca_mapped(const NacaSectionMapping& mapping, const Surface& points);

}  // namespace orvanta
