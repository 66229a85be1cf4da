#pragma once
// Spanwise laws of the tapered wing.
#include <vector>

#include "quellis/solver/wing_parameters.h"

namespace quellis {

// Local chord c(y) [m].
double chord(const WingParameters& p, double y);
std::vector<double> chord(const WingParameters& p, const std::vector<double>& y);

// Torsion constant of the closed box, J(y) = k_J * t * c(y)^3 [m^4].
double torsion_constant(const WingParameters& p, double y);
std::vector<double> torsion_constant(const WingParameters& p, const std::vector<double>& y);

// Torsional rigidity G * J(y) [N m^2].
std::vector<double> torsional_rigidity(const WingParameters& p, const std::vector<double>& y);

// n evenly spaced stations from 0 to L, both ends included (n >= 2).
std::vector<double> span_stations(double L, int n);

}  // namespace quellis
