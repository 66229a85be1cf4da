#pragma once
// Text, JSON and CSV output of "wingdiv compare".
#include <string>

#include "tools/method_comparison/method_comparison.h"
#include "tools/wingdiv/result_document.h"

namespace wingdiv {

// The CSV's columns: the wing, the characteristic section, Galerkin, the
// exact solution and the ratios.
const std::vector<OutputColumn>& compare_columns();

// The numbers as JSON holds them.
Json comparison_document(const comparison::MethodComparison& c);

// The wing, the four speeds with their ratios to the exact one, and why they differ.
std::string compare_text(const comparison::MethodComparison& c);

// The same numbers as one JSON object; non-finite values as null; "schema" and "units" added.
std::string compare_json(const comparison::MethodComparison& c);

// The same numbers as one CSV record under a header with the units.
std::string compare_csv(const comparison::MethodComparison& c);

}  // namespace wingdiv
