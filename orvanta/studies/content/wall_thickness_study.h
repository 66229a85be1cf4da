#pragma once
// One update of the wall-thickness study: the current point, the sensitivity to
// each wall and the curve over the mean thickness.
#include <string>
#include <vector>

#include "orvanta/studies/content/study_sensitivity.h"
#include "orvanta/studies/content/wall_thickness_points.h"

namespace orvanta {

// Range of every wall [m], the sliders' 0.2 to 5.0 mm.
inline constexpr double wall_min = 0.0002;
inline constexpr double wall_max = 0.005;

// Interval over which the speed's slope to a wall of thickness t [m] is taken.
PerturbationInterval wall_perturbation(double t);

struct WallSensitivity {
  int wall;  // 0 to 3: t1 to t4
  Sensitivity value;
};

struct WallStudyResult {
  WallThicknesses t;
  StudyPoint current;
  std::vector<WallSensitivity> sensitivities;  // the walls whose interval is not empty, in order
  std::vector<CurvePoint> curve;               // x: mean thickness [mm]
};

// The 33 scale factors 0.40, 0.45, ..., 2.00 of the curve.
std::vector<double> wall_curve_factors();

// 42 calculations: the current point, two per wall, 33 for the curve (all walls
// scaled by one factor, each kept within the wall range).
WallStudyResult run_wall_study(const WallPointFunction& point, const WallThicknesses& t);

// "t1 prednji zid", "t2 gornja oplata", "t3 zadnji zid", "t4 donja oplata".
std::string wall_label(int wall);

// "Najviše: <label> | S=+0.202 | +20.19%/mm   (t1=...; t2=...)": the wall with the
// largest |S| leads, the first on a tie; "Nije moguće izračunati" without any.
std::string wall_sensitivity_text(const std::vector<WallSensitivity>& sensitivities);

}  // namespace orvanta
