#pragma once
// Numbers in wingdiv's JSON: finite values as numbers, infinities and NaN as null.
#include <cmath>

#include <nlohmann/json.hpp>

namespace wingdiv {

inline nlohmann::json number_or_null(double value) {
  return std::isfinite(value) ? nlohmann::json(value) : nlohmann::json(nullptr);
}

}  // namespace wingdiv
