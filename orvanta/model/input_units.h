#pragma once
// What each number key of the four section models measures, in which unit
// its field holds it, and its usual range. One table for all four: a key
// means the same quantity in the same unit in every model.
#include <string_view>
#include <vector>

#include "common/units/key_unit.h"

namespace orvanta {

const std::vector<units::KeyUnit>& input_units();

// None for a text key and for S, which is computed from b, ls and ln.
const units::KeyUnit* find_input_unit(std::string_view key);

}  // namespace orvanta
