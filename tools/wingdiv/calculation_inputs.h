#pragma once
// The inputs of one calculation from a request: the case file, then the typed
// keys over it, the class option last.
#include <optional>
#include <vector>

#include "orvanta/model/inputs.h"
#include "orvanta/model/model_kind.h"
#include "quellis/solver/wing_parameters.h"
#include "tools/wingdiv/request.h"
#include "tools/wingdiv/typed_inputs.h"

namespace wingdiv {

// The case file of --case, read; none without it. Throws ValueProblem naming the file.
std::optional<CaseSource> section_case_of(const Request& request, orvanta::ModelKind kind);
std::optional<CaseSource> galerkin_case_of(const Request& request);

// The typed texts of a section model's fields (defaults not filled in).
CollectedInputs section_inputs(const Request& request, orvanta::ModelKind kind, const std::vector<Assignment>& typed);
CollectedInputs section_inputs(const Request& request, orvanta::ModelKind kind,
                               const std::optional<CaseSource>& case_source, const std::vector<Assignment>& typed);

// The typed texts of the Galerkin wing's fields; compare also takes eta and the class option.
CollectedInputs galerkin_inputs(const Request& request, const std::vector<Assignment>& typed);
CollectedInputs galerkin_inputs(const Request& request, const std::optional<CaseSource>& case_source,
                                const std::vector<Assignment>& typed);
CollectedInputs compare_inputs(const Request& request, const std::vector<Assignment>& typed);
CollectedInputs compare_inputs(const Request& request, const std::optional<CaseSource>& case_source,
                               const std::vector<Assignment>& typed);

// The model's warnings about the inputs (English words); none when they do
// not read, since the calculation then reports the reason.
std::vector<std::string> section_warnings(orvanta::ModelKind kind, const FieldTexts& fields);
std::vector<std::string> galerkin_warnings(const FieldTexts& fields);

// The same of inputs already read (a computed point's).
std::vector<std::string> section_warnings_of(orvanta::ModelKind kind, const orvanta::Inputs& inputs);
std::vector<std::string> galerkin_warnings_of(const quellis::WingParameters& wing);

// The warnings about unusual values on standard error, unless --quiet. They
// follow a calculation that succeeded: a refused value has its own message.
void print_warnings(const std::vector<std::string>& warnings, const Request& request);

// Every assignment of the request split into key and value.
std::vector<Assignment> assignments_of(const Request& request);

}  // namespace wingdiv
