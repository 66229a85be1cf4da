#pragma once
// What an input key measures: its dimension, the unit its field holds and,
// where the quantity has one, its usual range.
#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "common/units/dimension.h"

namespace units {

// Bounds in the SI unit of the dimension (m, Pa, kg/m3, m/s).
struct UsualRange {
  double low;
  double high;
};

struct KeyUnit {
  std::string_view key;
  Dimension dimension;
  std::string_view base_unit;  // the unit of the field's number; empty for a plain number
  std::optional<UsualRange> usual = std::nullopt;
};

inline const KeyUnit* find_key_unit(const std::vector<KeyUnit>& table, std::string_view key) {
  const auto found = std::find_if(table.begin(), table.end(), [key](const KeyUnit& k) { return k.key == key; });
  return found == table.end() ? nullptr : &*found;
}

// A plain number has no unit; any other key's unit is a known unit of its
// dimension. Each model's table is checked with it.
bool has_consistent_unit(const KeyUnit& key_unit);

}  // namespace units
