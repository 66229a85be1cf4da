#include "orvanta/model/naca_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

namespace orvanta {
namespace {

struct CamberPoint {
  double y;
  double slope;
};

// Integer value of the digits of a text; an empty text reads as 0.
int digits_value(std::string_view digits) {
  int value = 0;
  for (char c : digits) {
    if (c >= '0' && c <= '9') value = value * 10 + (c - '0');
  }
  return value;
}

std::string_view safe_substr(std::string_view text, std::size_t pos, std::size_t count = std::string_view::npos) {
  return pos >= text.size() ? std::string_view{} : text.substr(pos, count);
}

std::string_view last_two(std::string_view code) { return code.size() <= 2 ? code : code.substr(code.size() - 2); }

struct Naca4Camber {
  double m;
  double p;
  CamberPoint at(double x) const {
    if (p == 0 || m == 0) return {0.0, 0.0};
    if (x < p) return {m / (p * p) * (2 * p * x - x * x), 2 * m / (p * p) * (p - x)};
    const double q = (1 - p) * (1 - p);
    return {m / q * (1 - 2 * p + 2 * p * x - x * x), 2 * m / q * (p - x)};
  }
};

struct Naca5Camber {
  double r;
  double k1;
  CamberPoint at(double x) const {
    if (x < r) {
      return {k1 / 6 * (x * x * x - 3 * r * x * x + r * r * (3 - r) * x),
              k1 / 6 * (3 * x * x - 6 * r * x + r * r * (3 - r))};
    }
    const double tail = k1 * r * r * r / 6;
    return {tail * (1 - x), -tail};
  }
};

struct Naca5MeanLine {
  std::string_view key;
  double r;
  double k1;
};

// The 5-digit mean lines: design lift coefficient 0.3 (first digit 2); the
// reflex rows (third digit 1) carry the values of their normal rows.
constexpr Naca5MeanLine naca5_mean_line_rows[] = {
    {"210", 0.058, 361.4}, {"220", 0.126, 51.64},   {"230", 0.2025, 15.957}, {"240", 0.29, 6.643},
    {"250", 0.391, 3.23},  {"231", 0.2025, 15.957}, {"241", 0.29, 6.643},    {"251", 0.391, 3.23},
};

// Mean-line row of the first three digits; unknown keys fall back to "230".
Naca5Camber naca5_camber(std::string_view key) {
  for (const Naca5MeanLine& row : naca5_mean_line_rows) {
    if (row.key == key) return {row.r, row.k1};
  }
  return {0.2025, 15.957};
}

std::vector<double> compute_cosine_spacing(int n) {
  std::vector<double> x(static_cast<std::size_t>(std::max(n, 0)));
  if (n == 1) x[0] = 0.0;
  for (int i = 0; n > 1 && i < n; ++i) {
    x[static_cast<std::size_t>(i)] = (1.0 - std::cos(std::numbers::pi * i / (n - 1))) / 2.0;
  }
  return x;
}

// The stations of the two contours the models use are computed once.
const std::vector<double>& stations_for(int n) {
  static const std::vector<double> profile = compute_cosine_spacing(profile_stations);
  static const std::vector<double> full_contour = compute_cosine_spacing(full_contour_stations);
  if (n == profile_stations) return profile;
  if (n == full_contour_stations) return full_contour;
  thread_local std::vector<double> other;
  other = compute_cosine_spacing(n);
  return other;
}

template <class Camber>
Surfaces build_surfaces(const Camber& camber, double t, int n) {
  Surfaces s;
  s.upper.reserve(static_cast<std::size_t>(n));
  s.lower.reserve(static_cast<std::size_t>(n));
  for (double x : stations_for(n)) {
    const double yt = naca_thickness(x, t);
    const CamberPoint c = camber.at(x);
    // sin and cos of atan(slope), without the trigonometric calls.
    const double cos_t = 1.0 / std::sqrt(1.0 + c.slope * c.slope);
    const double sin_t = c.slope * cos_t;
    s.upper.push_back({x - yt * sin_t, c.y + yt * cos_t});
    s.lower.push_back({x + yt * sin_t, c.y - yt * cos_t});
  }
  return s;
}

// At unit chord nothing can overflow, so the plain root (hypot is several times slower).
double distance(const Point& a, const Point& b) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  return std::sqrt(dx * dx + dy * dy);
}

// y at xq on points sorted by x, as interp_y_sorted states it. first_at_or_after
// gives the index of the first point with x >= xq; it is asked only for an xq
// strictly between the first and the last x, where that point is neither the
// first nor past the last.
template <class FirstAtOrAfter>
double interpolate_sorted(const Surface& sorted_points, double xq, FirstAtOrAfter first_at_or_after) {
  if (sorted_points.empty()) return 0.0;
  if (!(xq > sorted_points.front().x)) return sorted_points.front().y;
  if (xq >= sorted_points.back().x) return sorted_points.back().y;
  const std::size_t b = first_at_or_after(xq);
  const Point& pb = sorted_points[b];
  const Point& pa = sorted_points[b - 1];
  if (std::abs(pb.x - pa.x) < 1e-12) return (pa.y + pb.y) / 2.0;
  return pa.y + (xq - pa.x) / (pb.x - pa.x) * (pb.y - pa.y);
}

void extend_y_range(const Surface& points, double& lowest, double& highest) {
  for (const Point& p : points) {
    lowest = std::min(lowest, p.y);
    highest = std::max(highest, p.y);
  }
}

double height_of(const Surface& a, const Surface& b) {
  double lowest = INFINITY, highest = -INFINITY;
  extend_y_range(a, lowest, highest);
  extend_y_range(b, lowest, highest);
  return highest - lowest;
}

// Shoelace area of the closed contour, visited as closed_contour orders it
// (upper forward, lower backward), without building it.
double contour_area(const Surface& upper, const Surface& lower) {
  if (upper.empty() && lower.empty()) return 0.0;
  double twice_area = 0.0;
  const auto add_edge = [&twice_area](const Point& a, const Point& b) { twice_area += a.x * b.y - b.x * a.y; };
  for (std::size_t i = 1; i < upper.size(); ++i) add_edge(upper[i - 1], upper[i]);
  if (!upper.empty() && !lower.empty()) add_edge(upper.back(), lower.back());
  for (std::size_t i = lower.size(); i-- > 1;) add_edge(lower[i], lower[i - 1]);
  const Point& first = upper.empty() ? lower.back() : upper.front();
  const Point& last = lower.empty() ? upper.back() : lower.front();
  add_edge(last, first);
  return std::abs(twice_area) / 2.0;
}

// A surface ordered by x with a table of where each of many equal intervals of
// x starts, so the first point at or after any x is found in a step or two,
// each station on its own: walking on from the previous station mispredicts
// about every other branch.
class SortedSurface {
 public:
  SortedSurface() = default;
  explicit SortedSurface(const Surface& points) : points_(sorted_by_x(points)) {
    starts_.resize(intervals + 1);
    std::size_t i = 0;
    for (std::size_t u = 1; u <= intervals; ++u) {
      while (i < points_.size() && points_[i].x < static_cast<double>(u) / intervals) ++i;
      starts_[u] = static_cast<std::uint16_t>(i);
    }
  }

  double y_at(double xq) const {
    return interpolate_sorted(points_, xq, [this](double x) {
      // Every point before starts_[u] lies below u/intervals <= x; the last point lies above x.
      std::size_t i = x > 0 ? starts_[static_cast<std::size_t>(static_cast<int>(std::min(x, 1.0) * intervals))] : 0;
      while (points_[i].x < x) ++i;
      return i;
    });
  }

 private:
  static constexpr std::size_t intervals = 4096;
  static_assert(full_contour_stations <= 65535, "a start is stored in 16 bits");
  Surface points_;
  std::vector<std::uint16_t> starts_;
};

// The whole contour of one designation with its surfaces ordered by x, built
// once and kept while the same profile is asked for again (a study varies the
// walls, not the profile).
struct FullContour {
  std::string family;
  std::string code;
  Surfaces surfaces;
  SortedSurface upper_by_x;
  SortedSurface lower_by_x;
};

const FullContour& full_contour(std::string_view family, std::string_view code) {
  thread_local FullContour contour;
  thread_local bool built = false;
  if (!built || contour.family != family || contour.code != code) {
    built = false;
    contour.family = family;
    contour.code = code;
    contour.surfaces = naca_coordinates(family, code, full_contour_stations);
    contour.upper_by_x = SortedSurface(contour.surfaces.upper);
    contour.lower_by_x = SortedSurface(contour.surfaces.lower);
    built = true;
  }
  return contour;
}

// The cell's stations, equally spaced from x1 to x2; both skins are sampled at them.
using CellStations = std::array<double, cell_stations>;

CellStations cell_stations_between(double x1, double x2) {
  CellStations stations;
  for (int j = 0; j < cell_stations; ++j)
    stations[static_cast<std::size_t>(j)] = x1 + (x2 - x1) * j / (cell_stations - 1);
  return stations;
}

// The points are written field by field: a Point assembled on the stack and
// copied whole waits for its two halves to be stored (store forwarding).
Surface sample_skin(const SortedSurface& surface, const CellStations& stations) {
  Surface skin(cell_stations);
  for (std::size_t j = 0; j < stations.size(); ++j) {
    skin[j].x = stations[j];
    skin[j].y = surface.y_at(stations[j]);
  }
  return skin;
}

}  // namespace

std::vector<double> cosine_spacing(int n) { return stations_for(n); }

double naca_thickness(double x, double t) {
  return 5 * t *
         (0.2969 * std::sqrt(std::max(x, 0.0)) - 0.126 * x - 0.3516 * x * x + 0.2843 * x * x * x -
          0.1015 * x * x * x * x);
}

std::vector<std::string_view> naca5_mean_lines() {
  std::vector<std::string_view> keys;
  for (const Naca5MeanLine& row : naca5_mean_line_rows) keys.push_back(row.key);
  return keys;
}

double naca_thickness_ratio(std::string_view family, std::string_view code) {
  const std::string_view digits = family == "NACA 4" ? safe_substr(code, 2) : last_two(code);
  return digits_value(digits) / 100.0;
}

Surfaces naca4_coordinates(std::string_view code, int n) {
  const Naca4Camber camber{digits_value(safe_substr(code, 0, 1)) / 100.0, digits_value(safe_substr(code, 1, 1)) / 10.0};
  return build_surfaces(camber, naca_thickness_ratio("NACA 4", code), n);
}

Surfaces naca5_coordinates(std::string_view code, int n) {
  return build_surfaces(naca5_camber(safe_substr(code, 0, 3)), naca_thickness_ratio("NACA 5", code), n);
}

Surfaces naca_coordinates(std::string_view family, std::string_view code, int n) {
  return family == "NACA 4" ? naca4_coordinates(code, n) : naca5_coordinates(code, n);
}

double polyline_length(const Surface& points) {
  // The segments' lengths first, in blocks (the roots are independent and
  // computed side by side), then their sum in order.
  constexpr std::size_t block = 64;
  std::array<double, block> pieces;
  double length = 0.0;
  for (std::size_t start = 1; start < points.size(); start += block) {
    const std::size_t count = std::min(block, points.size() - start);
    for (std::size_t i = 0; i < count; ++i) pieces[i] = distance(points[start + i - 1], points[start + i]);
    for (std::size_t i = 0; i < count; ++i) length += pieces[i];
  }
  return length;
}

double shoelace_area(const Surface& polygon) {
  double twice_area = 0.0;
  const std::size_t n = polygon.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Point& a = polygon[i];
    const Point& b = polygon[(i + 1) % n];
    twice_area += a.x * b.y - b.x * a.y;
  }
  return std::abs(twice_area) / 2.0;
}

ProfileGeometry profile_geometry(std::string_view family, std::string_view code) {
  Surfaces s = naca_coordinates(family, code, profile_stations);
  ProfileGeometry g;
  g.L_upper = polyline_length(s.upper);
  g.L_lower = polyline_length(s.lower);
  g.L_le = distance(s.upper.front(), s.lower.front());
  g.L_te = distance(s.upper.back(), s.lower.back());
  g.Abar = contour_area(s.upper, s.lower);
  g.h_rel = height_of(s.upper, s.lower);
  g.upper = std::move(s.upper);
  g.lower = std::move(s.lower);
  return g;
}

Surface sorted_by_x(const Surface& points) {
  Surface sorted(points);
  std::stable_sort(sorted.begin(), sorted.end(), [](const Point& a, const Point& b) { return a.x < b.x; });
  return sorted;
}

double interp_y_sorted(const Surface& sorted_points, double xq) {
  return interpolate_sorted(sorted_points, xq, [&sorted_points](double x) {
    const auto first = std::lower_bound(sorted_points.begin(), sorted_points.end(), x,
                                        [](const Point& p, double value) { return p.x < value; });
    return static_cast<std::size_t>(first - sorted_points.begin());
  });
}

double interp_y(const Surface& points, double xq) { return interp_y_sorted(sorted_by_x(points), xq); }

Surface closed_contour(const Surface& upper, const Surface& lower) {
  Surface polygon;
  polygon.reserve(upper.size() + lower.size());
  polygon.insert(polygon.end(), upper.begin(), upper.end());
  polygon.insert(polygon.end(), lower.rbegin(), lower.rend());
  return polygon;
}

SegmentGeometry segment_profile_geometry(std::string_view family, std::string_view code, double x1, double x2) {
  const FullContour& full = full_contour(family, code);
  SegmentGeometry g;
  g.x_front = x1;
  g.x_rear = x2;
  const CellStations stations = cell_stations_between(x1, x2);
  g.upper = sample_skin(full.upper_by_x, stations);
  g.lower = sample_skin(full.lower_by_x, stations);
  g.L_upper = polyline_length(g.upper);
  g.L_lower = polyline_length(g.lower);
  g.h_front = std::abs(g.upper.front().y - g.lower.front().y);
  g.h_rear = std::abs(g.upper.back().y - g.lower.back().y);
  g.Abar = contour_area(g.upper, g.lower);
  g.h_rel = height_of(g.upper, g.lower);
  g.upper_full = full.surfaces.upper;
  g.lower_full = full.surfaces.lower;
  return g;
}

}  // namespace orvanta
