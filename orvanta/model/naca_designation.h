#pragma once
// Checks of the NACA family and designation shared by both NACA models.
#include "orvanta/model/inputs.h"

namespace orvanta {

// naca_code all digits and of the family's length ("NACA 4": 4, "NACA 5": 5).
void validate_naca_designation(const Inputs& inputs);

}  // namespace orvanta
