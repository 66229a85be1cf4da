#pragma once
// A stored test case: its name, its values by key (input keys and
// Vdiv_expected) and a comment.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "orvanta/test_engine/stored_cases/case_value.h"

namespace orvanta {

using CaseValues = std::vector<std::pair<std::string, CaseValue>>;

struct StoredCase {
  std::string name;
  CaseValues values;
  std::string comment;

  std::optional<CaseValue> value(std::string_view key) const;
};

}  // namespace orvanta
