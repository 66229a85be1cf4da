#pragma once
// The cases one module lists: its validation case first, then the general
// cases whose names are not taken yet, in stored order.
#include <vector>

#include "orvanta/test_engine/stored_cases/case_engine_config.h"
#include "orvanta/test_engine/stored_cases/stored_case.h"

namespace orvanta {

// Built anew for every window.
std::vector<StoredCase> _test_engine_case_database(const CaseEngineConfig& config);

}  // namespace orvanta
