#pragma once
// The stored test cases: eight general cases that every module lists and one
// validation case per module.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "orvanta/testengine/test_case.h"

namespace orvanta {

// The eight general cases in stored order; their names are the aircraft classes.
const std::vector<TestCase>& get_test_cases();

// The validation cases by module key ("torsion_box", "solid_rect", "full_naca", "naca_box").
extern const std::map<std::string, std::vector<TestCase>, std::less<>> TEST_ENGINE_EXTRA_CASES;

}  // namespace orvanta
