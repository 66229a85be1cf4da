#pragma once
// The stored test cases: eight general cases that every module lists and one
// validation case per module.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "orvanta/model/model_kind.h"
#include "orvanta/test_engine/stored_cases/stored_case.h"

namespace orvanta {

// The eight general cases in stored order; their names are the aircraft classes.
const std::vector<StoredCase>& get_test_cases();

// The validation cases of each model.
extern const std::map<ModelKind, std::vector<StoredCase>> TEST_ENGINE_EXTRA_CASES;

}  // namespace orvanta
