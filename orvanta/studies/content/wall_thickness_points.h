#pragma once
// One calculation of a thin-walled module with the four wall thicknesses
// replaced, every other input taken from the module's fields.
#include <array>
#include <functional>

#include "orvanta/model/inputs.h"
#include "orvanta/studies/content/study_point.h"

namespace orvanta {

// t1 front wall, t2 upper skin, t3 rear wall, t4 lower skin [m].
using WallThicknesses = std::array<double, 4>;

inline constexpr std::array<const char*, 4> wall_keys = {"t1", "t2", "t3", "t4"};

double mean_thickness(const WallThicknesses& t);

// The module's inputs with the thicknesses replaced.
Inputs with_thicknesses(Inputs inputs, const WallThicknesses& t);

// Calculates one point; InputError with the model's message on a failure.
using WallPointFunction = std::function<StudyPoint(const WallThicknesses&)>;

// The rectangular torsion box (compute_torsion_box) over the module's inputs.
WallPointFunction torsion_box_wall_points(Inputs module_inputs);

// The torsion box in a NACA airfoil (compute_naca_box). The cell does not depend on
// the thicknesses: it is built once, at the first point, and shared by the others.
WallPointFunction naca_box_wall_points(Inputs module_inputs);

}  // namespace orvanta
