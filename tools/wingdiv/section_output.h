#pragma once
// Text, JSON and CSV output of "wingdiv section".
#include <string>
#include <vector>

#include "orvanta/model/model_kind.h"
#include "orvanta/model/section_model.h"
#include "tools/wingdiv/result_document.h"

namespace wingdiv {

// The model's CSV columns: inputs.KEY in the order the model reads them, the
// results record's keys, and geom.KEY for the NACA models.
const std::vector<OutputColumn>& section_columns(orvanta::ModelKind kind);

// The number columns of section_columns() (counts too), in its order.
const std::vector<OutputColumn>& section_number_columns(orvanta::ModelKind kind);

// The values of section_number_columns() for the results, one per column
// into `out`, as JSON holds them (a value that is not finite stays so).
void section_numbers(const orvanta::AnyResults& results, double* out);

// The results as JSON holds them: "inputs", the results record, "geom"; and
// the units of the model's columns.
Json section_document(const orvanta::AnyResults& results);
const Json& section_units(orvanta::ModelKind kind);

// "inputs.KEY = VALUE", "KEY = VALUE", "geom.KEY = VALUE" lines.
std::string section_results_text(const orvanta::AnyResults& results);

// {"schema": 2, "inputs": {...}, results..., "geom": {...}, "units": {...}}.
std::string section_results_json(orvanta::ModelKind kind, const orvanta::AnyResults& results);

// The same scalars as one CSV record under the header of section_columns().
std::string section_results_csv(orvanta::ModelKind kind, const orvanta::AnyResults& results);

}  // namespace wingdiv
