#include "orvanta/model/naca_code_map.h"

namespace orvanta {

const NacaCodeMap& naca_code_map() {
  static const NacaCodeMap map = {
      {"NACA 4", {"0012", "2412", "4412", "6409"}},
      {"NACA 5", {"23012", "23015", "23112", "24012", "25012"}},
  };
  return map;
}

std::vector<std::string> naca_families() {
  std::vector<std::string> families;
  for (const auto& [family, codes] : naca_code_map()) families.push_back(family);
  return families;
}

std::vector<std::string> naca_codes_of(const std::string& family) {
  for (const auto& [name, codes] : naca_code_map()) {
    if (name == family) return codes;
  }
  return {"2412"};
}

}  // namespace orvanta
