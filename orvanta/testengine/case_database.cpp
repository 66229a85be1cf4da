#include "orvanta/testengine/case_database.h"

#include <algorithm>

#include "orvanta/testengine/test_cases.h"

namespace orvanta {

std::vector<TestCase> _test_engine_case_database(const TestEngineConfig& config) {
  const std::string module_key = config.module_key.empty() ? "torsion_box" : config.module_key;
  std::vector<TestCase> cases;
  if (const auto it = TEST_ENGINE_EXTRA_CASES.find(module_key); it != TEST_ENGINE_EXTRA_CASES.end()) {
    cases = it->second;
  }
  for (const TestCase& general : get_test_cases()) {
    // A validation case wins on a name clash.
    const bool taken = std::ranges::any_of(cases, [&](const TestCase& c) { return c.name == general.name; });
    if (!taken) cases.push_back(general);
  }
  return cases;
}

}  // namespace orvanta
