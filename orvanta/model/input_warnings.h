#pragma once
// Inputs that compute but are doubtful: a value outside the usual range of
// its quantity, a characteristic section beyond the tip, an unusual NACA
// thickness. The windows show them under the results, the calculator on
// standard error; every one names its field.
#include <vector>

#include "common/units/input_warning.h"
#include "orvanta/model/inputs.h"
#include "orvanta/model/model_kind.h"

namespace orvanta {

// The warnings of inputs that passed the model's validation, in field order.
std::vector<units::InputWarning> section_warnings(ModelKind kind, const Inputs& inputs);

}  // namespace orvanta
