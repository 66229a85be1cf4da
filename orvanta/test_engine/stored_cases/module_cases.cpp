/*
 * Builds a module's case list: a copy of its validation cases, then each general case whose name
 * is not already in the list, in stored order.
 */
#include "orvanta/test_engine/stored_cases/module_cases.h"

#include <algorithm>

#include "orvanta/test_engine/stored_cases/case_library.h"

namespace orvanta {

std::vector<StoredCase> _test_engine_case_database(const CaseEngineConfig& config) {
  std::vector<StoredCase> cases;
  // A kind with no validation cases starts with an empty list and lists only the general cases.
  if (const auto it = TEST_ENGINE_EXTRA_CASES.find(config.kind); it != TEST_ENGINE_EXTRA_CASES.end()) {
    cases = it->second;
  }
  for (const StoredCase& general : get_test_cases()) {
    // A validation case wins on a name clash.
    const bool taken = std::ranges::any_of(cases, [&](const StoredCase& c) { return c.name == general.name; });
    if (!taken) cases.push_back(general);
  }
  return cases;
}

}  // namespace orvanta
