#pragma once
// The calculation of `wingdiv galerkin` from field texts.
#include <optional>
#include <string>

#include "tools/wingdiv/galerkin_output.h"
#include "tools/wingdiv/typed_inputs.h"

namespace wingdiv {

// "--twist 300", "--twist 1080km/h": a speed in m/s. Throws ValueProblem for
// a value it cannot take; infinities are read for the solver to refuse.
double twist_speed_from(const std::string& text);

// The divergence, the convergence study, with `exact` the exact solution and
// with a twist speed the twist there. Throws quellis::SolverError.
GalerkinOutcome compute_galerkin(const FieldTexts& typed, bool exact, std::optional<double> twist_speed);

}  // namespace wingdiv
