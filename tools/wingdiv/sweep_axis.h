#pragma once
// KEY=FROM:TO:STEP and KEY=v1,v2,v3: the values one key takes in a sweep.
// An axis computes its values when asked, so a long range costs no memory.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "tools/wingdiv/input_keys.h"

namespace wingdiv {

// Most points a sweep computes; more is a typing slip, not a study.
inline constexpr std::size_t most_sweep_points = 100'000'000;

class SweepAxis {
 public:
  InputKey key;

  std::size_t size() const;
  // Value i: a number text in the key's unit (a count without a decimal
  // point), or a text key's text as typed.
  std::string value(std::size_t i) const;

  // FROM, FROM+STEP, ... up to TO, both ends included: TO itself ends the
  // list when the steps reach it within rounding (1e-9 of a step); otherwise
  // the last step below it does. Each part may carry a unit of the key; when
  // FROM or TO does, STEP must too (UsageProblem naming the key). Values are
  // written with 15 significant digits, so 0.1 steps give 0.3, not
  // 0.30000000000000004. Throws ValueProblem naming the key for a text key, a
  // part that is no finite number, a zero step, a step leading away from TO,
  // or more than most_sweep_points values.
  static SweepAxis range(const InputKey& key, std::string_view range);

  // The values of the list in its order, each with its own unit if any and
  // written as the shortest text of its number; a text key's values as typed
  // (a class must be one of the classes). Throws ValueProblem naming the key
  // for an empty value or one that is no finite number.
  static SweepAxis list(const InputKey& key, std::string_view list);

 private:
  std::vector<std::string> listed_;  // a list's values; empty for a range
  double from_ = 0.0;
  double step_ = 0.0;
  double to_ = 0.0;
  std::size_t count_ = 0;
  bool ends_on_to_ = false;  // the last value is TO itself
};

// True for a value that names a range or a list rather than one value.
bool is_range(std::string_view value);
bool is_list(std::string_view value);

}  // namespace wingdiv
