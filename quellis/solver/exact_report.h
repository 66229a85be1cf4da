#pragma once
// Text of the exact solution beside the Galerkin speeds of M = 1..6.
#include <string>
#include <vector>

#include "quellis/solver/exact_divergence.h"
#include "quellis/solver/galerkin_error.h"

namespace quellis {

std::vector<std::string> exact_report_lines(const ExactDivergence& exact, const std::vector<GalerkinErrorRow>& errors);

}  // namespace quellis
