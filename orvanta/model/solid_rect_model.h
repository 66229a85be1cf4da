#pragma once
// Solid rectangular section (Saint-Venant).
#include "orvanta/model/inputs.h"
#include "orvanta/model/section_results.h"

namespace orvanta {

// Checks in order; raises InputError with the first message that applies.
void validate_solid_rect(const Inputs& inputs);

// Validates, then computes; every failure is an InputError.
SolidRectResults compute_solid_rect(const Inputs& inputs);

}  // namespace orvanta
