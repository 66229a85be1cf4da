#pragma once
// The wing a result belongs to, in one short line, for the windows beside the
// main window: they say which inputs they show.
#include <string>

#include "quellis/solver/wing_parameters.h"

namespace quellis {

// "Wing: L = 5 m, Cr = 0.8 m, Ct = 0.5 m, spars 0.15–0.65, h/c = 0.12,
// t = 0.001 m, G = 27.69 GPa, ag = 4.7746482928/rad, e = 0.25, rho = 1.225 kg/m3, M = 4"
std::string wing_summary(const WingParameters& wing);

}  // namespace quellis
