#pragma once
// The Galerkin wing on the command line: key=value texts over the reference wing.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "quellis/solver/wing_parameters.h"

namespace wingdiv {

using WingTexts = std::map<std::string, std::string, std::less<>>;

// One of the fourteen WingParameters keys (L, Cr, ..., M).
bool is_wing_key(std::string_view key);

// The keys separated by blanks, for the usage text.
std::string wing_key_list();

// The typed texts, the reference wing's texts for the others, read and
// validated by the solver's rules. Throws quellis::InputError.
quellis::WingParameters read_wing(const WingTexts& typed);

}  // namespace wingdiv
