#pragma once
// Units of the result keys of each model, written as values may carry them
// ("m2", "kg/m3"); "-" for a dimensionless number.
#include <string_view>

#include "orvanta/model/model_kind.h"

namespace orvanta {

// The unit of a number of the model's results record or of its geometry
// record; empty for a text key and for a key the model does not have.
std::string_view result_unit(ModelKind kind, std::string_view key);

}  // namespace orvanta
