#pragma once
#include "quellis/solver/wing_parameters.h"

namespace quellis {

// Throws InputError with the message of the first failed check.
void validate(const WingParameters& p);

}  // namespace quellis
