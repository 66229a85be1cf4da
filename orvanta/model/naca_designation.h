#pragma once
// Checks of the NACA family and designation shared by both NACA models.
#include <array>
#include <string_view>

#include "orvanta/model/inputs.h"

namespace orvanta {

// The profile families the program offers.
inline constexpr std::array<std::string_view, 2> naca_families = {"NACA 4", "NACA 5"};

// naca_code all digits and of the family's length ("NACA 4": 4, "NACA 5": 5).
void validate_naca_designation(const Inputs& inputs);

}  // namespace orvanta
