#pragma once
// The wing a window's results belong to, in one short line, so that a window
// beside the module says which inputs it shows.
#include <string>

#include "orvanta/model/section_results.h"

namespace orvanta {

// "Krilo: b = 10 m, l_s = 0.8 m, l_n = 0.5 m, eta = 0.7, GA avion (Cessna 172); V_D = 102.488 m/s"
std::string wing_summary(const CommonResults& results);

}  // namespace orvanta
