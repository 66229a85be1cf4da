#include "common/plot/colour_map.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace plot {
namespace {

constexpr int table_size = 256;

using Anchors = std::vector<QColor>;

// ColorBrewer's eleven-class red-yellow-green diverging scheme, red end first.
const Anchors& red_yellow_green() {
  static const Anchors anchors = {QColor("#a50026"), QColor("#d73027"), QColor("#f46d43"), QColor("#fdae61"),
                                  QColor("#fee08b"), QColor("#ffffbf"), QColor("#d9ef8b"), QColor("#a6d96a"),
                                  QColor("#66bd63"), QColor("#1a9850"), QColor("#006837")};
  return anchors;
}

// Linear interpolation between evenly placed anchors at t in [0, 1].
QColor interpolate(const Anchors& anchors, double t) {
  const double scaled = t * static_cast<double>(anchors.size() - 1);
  const auto lower = std::min(static_cast<std::size_t>(std::floor(scaled)), anchors.size() - 2);
  const double f = scaled - static_cast<double>(lower);
  const QColor& a = anchors[lower];
  const QColor& b = anchors[lower + 1];
  return QColor::fromRgbF(static_cast<float>(a.redF() + f * (b.redF() - a.redF())),
                          static_cast<float>(a.greenF() + f * (b.greenF() - a.greenF())),
                          static_cast<float>(a.blueF() + f * (b.blueF() - a.blueF())));
}

int table_index(double position) {
  if (std::isnan(position)) return 0;
  const double clipped = std::clamp(position, 0.0, 1.0);
  return std::min(static_cast<int>(clipped * table_size), table_size - 1);
}

}  // namespace

QColor sample_colour_map(const QString& name, double position) {
  const bool reversed = name.endsWith("_r");
  const QString base = reversed ? name.chopped(2) : name;
  if (base != "RdYlGn") throw std::invalid_argument("unknown colour map: " + name.toStdString());
  double t = static_cast<double>(table_index(position)) / (table_size - 1);
  if (reversed) t = 1.0 - t;
  return interpolate(red_yellow_green(), t);
}

std::vector<QColor> sample_colour_map_evenly(const QString& name, int n) {
  std::vector<QColor> colours;
  for (int i = 0; i < n; ++i) {
    const double position = n > 1 ? static_cast<double>(i) / (n - 1) : 0.0;
    colours.push_back(sample_colour_map(name, position));
  }
  return colours;
}

}  // namespace plot
