#pragma once
// Checks of the NACA family and designation shared by both NACA models.
#include <string_view>

#include "orvanta/model/inputs.h"

namespace orvanta {

inline constexpr std::string_view zero_thickness_message =
    "NACA profil ima nultu efektivnu debljinu; proveri oznaku profila.";

// naca_family one of the two; naca_code all digits and of the family's length
// ("NACA 4": 4, "NACA 5": 5); a 5-digit code's mean line one of the table's.
void validate_naca_designation(const Inputs& inputs);

// A designation whose thickness digits are zero makes no section (both NACA
// models, once the class is known).
void require_naca_thickness(const Inputs& inputs);

}  // namespace orvanta
