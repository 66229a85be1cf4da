#pragma once
// The calculation of `wingdiv compare` from field texts.
#include "tools/method_comparison/method_comparison.h"
#include "tools/wingdiv/typed_inputs.h"

namespace wingdiv {

// eta and the class are the characteristic section's, the other texts the
// Galerkin wing's. Throws quellis::SolverError or orvanta::InputError.
comparison::MethodComparison compute_comparison(FieldTexts typed);

}  // namespace wingdiv
