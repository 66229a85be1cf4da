#pragma once
// How Quellis draws its result curves, in every plot window alike.
namespace quellis::plot_lines {

constexpr double curve_width_pt = 2.5;
constexpr double marker_size_pt = 4.0;
constexpr double grid_opacity = 0.35;

}  // namespace quellis::plot_lines
