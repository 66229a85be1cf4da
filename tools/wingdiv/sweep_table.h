#pragma once
// The rows of a sweep and their text, CSV and JSON forms.
#include <string>
#include <vector>

#include "tools/wingdiv/request.h"
#include "tools/wingdiv/result_document.h"

namespace wingdiv {

struct SweepRow {
  std::vector<std::string> swept;  // number texts, one per swept key
  std::vector<double> results;     // one per result column; not finite where there is none
  std::string error;               // the point's message; empty when it computed
};

struct SweepTable {
  std::vector<OutputColumn> swept;    // the swept keys, in the order typed
  std::vector<OutputColumn> results;  // sweep_result_columns()
  std::vector<SweepRow> rows;
  std::size_t failed() const;
};

// The result columns of a sweep, after the swept keys and before "error":
// V_div, V_div_corr and mass_wing of a section model; q_D and V_D of the
// Galerkin wing.
std::vector<OutputColumn> sweep_result_columns(Command command);

// Aligned columns, a header with the units; "none" for a result that is not
// finite (no divergence), "-" for the results of a failed point.
std::string sweep_text(const SweepTable& table);

// RFC 4180: header "key [unit]", numbers as their shortest exact text, a count
// as an integer, empty fields where there is no number, the error last.
std::string sweep_csv(const SweepTable& table);

// {"schema": 2, "rows": [{key: number, ..., "error": null|text}], "units": {"rows": {...}}}.
std::string sweep_json(const SweepTable& table);

}  // namespace wingdiv
