#include "common/units/key_unit.h"

namespace units {

bool has_consistent_unit(const KeyUnit& key_unit) {
  if (key_unit.dimension == Dimension::Number) return key_unit.base_unit.empty();
  const std::optional<Unit> base = find_unit(key_unit.base_unit);
  return base && base->dimension == key_unit.dimension;
}

}  // namespace units
