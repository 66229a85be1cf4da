#pragma once
// Text and JSON output of "wingdiv compare".
#include <string>

#include "tools/method_comparison/method_comparison.h"

namespace wingdiv {

// The wing, the four speeds with their ratios to the exact one, and why they differ.
std::string compare_text(const comparison::MethodComparison& c);

// The same numbers as one JSON object; non-finite values as null.
std::string compare_json(const comparison::MethodComparison& c);

}  // namespace wingdiv
