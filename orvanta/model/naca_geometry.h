#pragma once
// Unit-chord NACA 4- and 5-digit contours, the whole profile and the cell between two spars.
#include <string_view>
#include <vector>

namespace orvanta {

struct Point {
  double x;
  double y;
  friend bool operator==(const Point&, const Point&) = default;
};

// Points from the leading to the trailing edge.
using Surface = std::vector<Point>;

struct Surfaces {
  Surface upper;
  Surface lower;
};

struct ProfileGeometry {
  Surface upper;   // 161 points
  Surface lower;   // 161 points
  double Abar;     // area enclosed by the contour
  double L_upper;  // polyline length of the upper surface
  double L_lower;
  double L_le;   // gap between the first upper and lower points
  double L_te;   // gap between the last upper and lower points
  double h_rel;  // highest minus lowest y of both surfaces
};

struct SegmentGeometry {
  Surface upper_full;  // whole profile, 241 points (drawing)
  Surface lower_full;
  Surface upper;  // cell skin, 161 points from x_front to x_rear
  Surface lower;
  double x_front;
  double x_rear;
  double Abar;     // cell area
  double L_upper;  // upper skin length between the spars
  double L_lower;
  double h_front;  // front spar height
  double h_rear;   // rear spar height
  double h_rel;    // highest minus lowest y of the cell points
};

inline constexpr int profile_stations = 161;
inline constexpr int full_contour_stations = 241;
inline constexpr int cell_stations = 161;

// x_i = (1 - cos(pi i/(n-1)))/2, exactly 0 and 1 at the ends.
std::vector<double> cosine_spacing(int n = profile_stations);

// Half-thickness of the 4-digit law with its open trailing edge.
double naca_thickness(double x, double t);

// The first three digits of the 5-digit designations whose mean line the
// geometry knows ("210" ... "251"); any other key is drawn as "230".
std::vector<std::string_view> naca5_mean_lines();

// Thickness ratio of a designation under the family's law ("NACA 4": digits after the
// second; otherwise the last two digits).
double naca_thickness_ratio(std::string_view family, std::string_view code);

Surfaces naca4_coordinates(std::string_view code, int n = profile_stations);
Surfaces naca5_coordinates(std::string_view code, int n = profile_stations);

// "NACA 4" selects the 4-digit law, any other family the 5-digit law.
Surfaces naca_coordinates(std::string_view family, std::string_view code, int n);

double polyline_length(const Surface& points);
// Upper points forward, then lower points backward: the closed contour.
Surface closed_contour(const Surface& upper, const Surface& lower);
double shoelace_area(const Surface& polygon);

ProfileGeometry profile_geometry(std::string_view family, std::string_view code);

// y of a surface at xq: sorts a copy by x, then as interp_y_sorted.
double interp_y(const Surface& points, double xq);

// As interp_y on points already sorted by x (stable, ascending). End values outside the
// range; otherwise the first pair x_a <= xq <= x_b, the mean of its y when its x are
// within 1e-12, else the straight line between them.
double interp_y_sorted(const Surface& sorted_points, double xq);

// Copy ordered by x ascending, equal x keeping their order.
Surface sorted_by_x(const Surface& points);

SegmentGeometry segment_profile_geometry(std::string_view family, std::string_view code, double x1, double x2);

}  // namespace orvanta
