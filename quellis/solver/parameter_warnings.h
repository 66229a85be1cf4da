#pragma once
// Wing inputs that compute but are doubtful: a value outside the usual range
// of its quantity. The window shows them in its status line, the calculator
// on standard error; every one names its field.
#include <vector>

#include "common/units/input_warning.h"
#include "quellis/solver/wing_parameters.h"

namespace quellis {

// In field order.
std::vector<units::InputWarning> parameter_warnings(const WingParameters& p);

}  // namespace quellis
