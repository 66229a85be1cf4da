#pragma once
// The rows of a sweep in its three forms, each written as the rows come:
// aligned text, CSV and one JSON document.
#include <string>
#include <vector>

#include "tools/wingdiv/request.h"
#include "tools/wingdiv/result_document.h"
#include "tools/wingdiv/streamed_json.h"

namespace wingdiv {

struct SweepRow {
  std::vector<std::string> swept;  // one text per swept key, as its column shows it
  std::vector<double> results;     // one per result column; not finite where there is none
  std::string error;               // the point's message; empty when it computed
};

struct SweepColumns {
  std::vector<OutputColumn> swept;        // the swept keys, in the order typed
  std::vector<OutputColumn> results;      // sweep_result_columns()
  std::vector<OutputColumn> all() const;  // the swept keys, the results, then "error"
};

// The result columns of a sweep, after the swept keys and before "error":
// V_div, V_div_corr and mass_wing of a section model; q_D and V_D of the
// Galerkin wing.
std::vector<OutputColumn> sweep_result_columns(Command command);

// Text: the header with the units; a row's fields with "none" for a result
// that is not finite (no divergence), "-" for the results of a failed point.
std::vector<std::string> sweep_text_header(const SweepColumns& columns);
std::vector<std::string> sweep_text_record(const SweepRow& row);

// RFC 4180: header "key [unit]", numbers as their shortest exact text, a count
// as an integer, empty fields where there is no number, the error last.
std::string sweep_csv_header(const SweepColumns& columns);
std::string sweep_csv_record(const SweepRow& row);

// {"schema": 2, "rows": [{key: number, ..., "error": null|text}], "units": {"rows": {...}}}:
// the frame around the rows, and each row as it stands in it.
JsonArrayFrame sweep_json_frame(const SweepColumns& columns);
std::string sweep_json_row(const SweepColumns& columns, const SweepRow& row, bool first);

}  // namespace wingdiv
