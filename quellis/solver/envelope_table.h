#pragma once
// The divergence envelope as one table: a column per quantity, a row per
// altitude. The window's CSV file and the calculator's CSV and JSON are
// written from it, so they hold the same columns, names and values.
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "quellis/solver/divergence_envelope.h"

namespace quellis {

struct EnvelopeColumn {
  std::string_view key;        // "V_D_TAS"
  std::string_view unit;       // "m/s", "-" for a ratio; empty for a yes/no flag
  std::string header() const;  // "V_D_TAS [m/s]", a flag by its key alone
};

// h, T, p, rho, a, M_D, V_D_TAS, V_D_EAS, beyond_mach_limit, margin,
// below_margin: the same columns with and without a dive speed.
const std::vector<EnvelopeColumn>& envelope_columns();

// A cell: a number, a flag, or nothing (the margin without a dive speed).
using EnvelopeValue = std::optional<std::variant<double, bool>>;

// The row's values in column order.
std::vector<EnvelopeValue> envelope_values(const EnvelopeRow& row);

// A cell as CSV writes it: the shortest text that reads back as the number,
// "true" / "false", an empty field for nothing.
std::string envelope_cell_text(const EnvelopeValue& value);

// The header record, then one record per altitude (CR LF, RFC 4180); only
// the header when the wing does not diverge.
std::string envelope_csv_table(const DivergenceEnvelope& envelope);

}  // namespace quellis
