#pragma once
// KEY=FROM:TO:STEP: the values one key takes in a sweep.
#include <string>
#include <string_view>
#include <vector>

#include "tools/wingdiv/input_keys.h"

namespace wingdiv {

// Most points a sweep computes; more is a typing slip, not a study.
inline constexpr std::size_t most_sweep_points = 1'000'000;

struct SweepAxis {
  InputKey key;
  std::vector<std::string> values;  // number texts in the key's unit, FROM first
};

// True for a value that names a range rather than one value.
bool is_range(std::string_view value);

// FROM, FROM+STEP, ... up to TO, both ends included: TO itself ends the list
// when the steps reach it within rounding (1e-9 of a step); otherwise the last
// step below it does. Each part may carry a unit of the key; when FROM or TO
// does, STEP must too (UsageProblem naming the key). Values are written with
// 15 significant digits, so 0.1 steps give 0.3, not 0.30000000000000004, and
// a count (M) without a decimal point. Throws ValueProblem naming the key for
// a text key, a part that is no finite number, a zero step, a step leading
// away from TO, or more than most_sweep_points values.
SweepAxis sweep_axis(const InputKey& key, std::string_view range);

}  // namespace wingdiv
