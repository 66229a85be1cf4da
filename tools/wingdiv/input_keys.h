#pragma once
// The KEY=VALUE keys of each calculation: which field a key sets, in which
// unit a bare number is read, its default and what it means.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/units/key_unit.h"
#include "orvanta/model/model_kind.h"
#include "tools/wingdiv/request.h"

namespace wingdiv {

struct InputKey {
  std::string key;                     // as typed: "G"
  std::string field;                   // the field it sets: "G" of a section, "G_GPa" of the Galerkin wing
  std::optional<units::KeyUnit> unit;  // unit of a bare number; none for a text key
  std::string field_unit;              // the unit the field holds its number in
  std::string default_text;            // in that unit
  std::string meaning;                 // for the help: "shear modulus"
  std::string unit_shown;              // for the help: "Pa", "deg", "-", "text"
  bool integer = false;                // a count (M): written without a decimal point
};

// The keys of a section model (S is computed, never typed); built once.
const std::vector<InputKey>& section_keys(orvanta::ModelKind kind);

// The Galerkin wing: its fourteen fields and G in Pa, which sets G_GPa; built once.
const std::vector<InputKey>& galerkin_keys();

// The keys of the Galerkin wing that a command reads. A command refuses the
// others: envelope takes its air from the atmosphere and computes no twist
// (no rho, alpha_deg, Cmac), sweep galerkin computes no twist (no alpha_deg,
// Cmac); compare adds eta and the class of the characteristic section and
// takes alpha_deg for its lift coefficient, but no Cmac.
std::vector<InputKey> command_keys(Command command);

const InputKey* find_key(const std::vector<InputKey>& keys, std::string_view key);

// Fields of a window's case that the command does not take from it, without
// a warning: S follows b, ls and ln; V_max and graphs only draw; and the
// wing's fields the command does not read.
std::vector<std::string> unread_case_fields(Command command);

}  // namespace wingdiv
