#pragma once
// Solid NACA 4/5-digit airfoil.
#include "orvanta/model/inputs.h"
#include "orvanta/model/section_results.h"

namespace orvanta {

// Checks in order; raises InputError with the first message that applies.
void validate_full_naca(const Inputs& inputs);

// Validates, then computes; every failure is an InputError.
FullNacaResults compute_full_naca(const Inputs& inputs);

}  // namespace orvanta
