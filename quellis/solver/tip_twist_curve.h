#pragma once
// Formal tip twist against flight speed from 0 to V_max, broken at every
// divergence pole below V_max so that no line joins across a pole.
#include <vector>

#include "quellis/solver/galerkin_matrices.h"
#include "quellis/solver/wing_parameters.h"

namespace quellis {

struct TipTwistCurve {
  std::vector<double> speeds;     // [m/s]; NaN at a break point
  std::vector<double> tip_twist;  // [deg]; NaN at a break, at and next to a pole, and where the solve fails
  std::vector<double> poles;      // pole speeds <= V_max, ascending; the first is V_D
};

// Pole speeds sqrt(2 / (mu rho)) of every positive eigenvalue mu of Ks a = q Ka a,
// kept when <= V_max, ascending.
std::vector<double> pole_speeds(const WingParameters& p, const GalerkinMatrices& m, double V_max);

// 1001 evenly spaced speeds from 0 to V_max merged with the poles. Does not validate p.
TipTwistCurve tip_twist_curve(const WingParameters& p, const GalerkinMatrices& m, double V_max);

}  // namespace quellis
