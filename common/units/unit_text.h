#pragma once
// A typed value with an optional unit, turned into the number text of its
// key's field unit.
#include <string>
#include <string_view>

#include "common/units/key_unit.h"

namespace units {

struct UnitText {
  std::string text;   // the field text in the key's base unit, when error is empty
  std::string error;  // names the key and the unit
  bool ok() const { return error.empty(); }
};

// "27.69GPa" or "27.69 GPa" for a key held in Pa gives "27.69e9"; "1mm" for
// a key held in m gives "1e-3". Decimal units only move the exponent of the
// number as written, so the result reads back as exactly the double of the
// value typed in the base unit. km/h is the one non-decimal unit: the value is
// read in m/h (exponent moved by 3, exact) and divided by 3600, one rounding;
// the result is the shortest text of that double.
// A text without a unit is returned unchanged, and so is one that is no number
// followed by a unit (a decimal comma, say): the field's reader rejects it as
// before. Errors: a unit on a plain number, an unknown unit, a unit of another
// dimension, no number before the unit.
UnitText to_base_unit_text(const KeyUnit& key_unit, std::string_view typed);

// The text a field holds for a typed value, in the field's unit (the key's
// base unit, or another unit of its dimension: the Galerkin wing holds G in
// GPa). A finite number typed in the field's unit stays exactly as typed; a
// number with a unit becomes the shortest text of its double in the field's
// unit ("45cm" for a field in m gives "0.45", "27.69e9" of G in Pa for a field
// in GPa "27.69"). Errors: those of to_base_unit_text, and "b: 'abc' is not a
// number" / "is not a finite number".
UnitText field_number_text(const KeyUnit& key_unit, std::string_view typed, std::string_view field_unit);

}  // namespace units
