#pragma once
// NACA designations offered per profile family.
#include <string>
#include <utility>
#include <vector>

namespace orvanta {

using NacaCodeMap = std::vector<std::pair<std::string, std::vector<std::string>>>;

// "NACA 4" and "NACA 5" with their codes, in the order the drop-downs offer them.
const NacaCodeMap& naca_code_map();

// The families, in the order the drop-down offers them ("NACA 4", "NACA 5"):
// the one list of the families the program knows.
std::vector<std::string> naca_families();

// Codes of a family; a family not in the map offers "2412" alone.
std::vector<std::string> naca_codes_of(const std::string& family);

}  // namespace orvanta
