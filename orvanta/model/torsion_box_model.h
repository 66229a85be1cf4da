#pragma once
// Thin-walled rectangular torsion box between two spars.
#include <string_view>

#include "orvanta/model/inputs.h"
#include "orvanta/model/section_results.h"

namespace orvanta {

inline constexpr std::string_view negative_box_height_message =
    "Veličina kh (relativna debljina hbar) ne sme biti negativna.";

// Checks in order; raises InputError with the first message that applies.
void validate_torsion_box(const Inputs& inputs);

// Validates, then computes; every failure is an InputError.
TorsionBoxResults compute_torsion_box(const Inputs& inputs);

}  // namespace orvanta
