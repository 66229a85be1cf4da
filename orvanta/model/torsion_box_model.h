#pragma once
// Thin-walled rectangular torsion box between two spars.
#include "orvanta/model/inputs.h"
#include "orvanta/model/section_results.h"

namespace orvanta {

// Checks in order; raises InputError with the first message that applies.
void validate_torsion_box(const Inputs& inputs);

// Validates, then computes; every failure is an InputError.
TorsionBoxResults compute_torsion_box(const Inputs& inputs);

}  // namespace orvanta
