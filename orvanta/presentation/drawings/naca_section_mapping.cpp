#include "orvanta/presentation/drawings/naca_section_mapping.h"

#include <algorithm>

#include "orvanta/model/input_error.h"

namespace orvanta {

NacaSectionMapping naca_section_mapping(const Surface& points, double W, double H, double X, double Y) {
  if (points.empty()) throw InputError("Kontura profila nema nijednu tačku.");
  NacaSectionMapping m;
  const auto [min_x_it, max_x_it] =
      std::minmax_element(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
  const auto [min_y_it, max_y_it] =
      std::minmax_element(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.y < b.y; });
  m.min_x = min_x_it->x;
  m.max_x = max_x_it->x;
  m.min_y = min_y_it->y;
  m.max_y = max_y_it->y;
  m.scale = std::min(W / std::max(m.max_x - m.min_x, 1e-9), H / std::max(m.max_y - m.min_y, 1e-9));
  m.width = (m.max_x - m.min_x) * m.scale;
  m.height = (m.max_y - m.min_y) * m.scale;
  m.sx = X + (W - m.width) / 2;
  m.sy = Y - m.height / 2;
  m.chord_y = m.sy + m.max_y * m.scale;
  return m;
}

std::vector<drawing::Point> naca_mapped(const NacaSectionMapping& mapping, const Surface& points) {
  std::vector<drawing::Point> out;
  out.reserve(points.size());
  for (const auto& p : points) out.push_back(mapping.map(p));
  return out;
}

}  // namespace orvanta
