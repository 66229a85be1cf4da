/*
 * Searches the ordered key list from the front; the first matching pair wins.
 */
#include "orvanta/test_engine/stored_cases/stored_case.h"

namespace orvanta {

std::optional<CaseValue> StoredCase::value(std::string_view key) const {
  for (const auto& [name, stored] : values) {
    if (name == key) return stored;
  }
  return std::nullopt;
}

}  // namespace orvanta
