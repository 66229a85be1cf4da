#pragma once
// The value a study's live rows show under a label.
#include <string>
#include <vector>

#include "orvanta/studies/study_view.h"

namespace test_support {

inline std::string value_of(const std::vector<orvanta::LiveRow>& rows, const std::string& label) {
  for (const orvanta::LiveRow& row : rows) {
    if (row.label == label) return row.value;
  }
  return "(no row " + label + ")";
}

}  // namespace test_support
