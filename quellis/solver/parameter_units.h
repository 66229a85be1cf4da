#pragma once
// What each entry field measures, in which unit it holds it (G_GPa in GPa),
// and its usual range.
#include <string_view>
#include <vector>

#include "common/units/key_unit.h"

namespace quellis {

const std::vector<units::KeyUnit>& parameter_units();

const units::KeyUnit* find_parameter_unit(std::string_view key);

}  // namespace quellis
