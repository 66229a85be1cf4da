#pragma once
// The cases one module lists: its validation case first, then the general
// cases whose names are not taken yet, in stored order.
#include <vector>

#include "orvanta/testengine/test_case.h"
#include "orvanta/testengine/test_engine_config.h"

namespace orvanta {

// Built anew for every window; a configuration without a module key is the torsion box.
std::vector<TestCase> _test_engine_case_database(const TestEngineConfig& config);

}  // namespace orvanta
