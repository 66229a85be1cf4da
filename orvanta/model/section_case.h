#pragma once
// A section model's fields as a case file and back: what the module windows
// save and open and what the calculator writes with --save-case.
#include <string_view>

#include "common/case_file_format/case_file.h"
#include "orvanta/model/model_kind.h"
#include "orvanta/model/read_inputs.h"

namespace orvanta {

inline constexpr std::string_view section_case_program = "orvanta";

// Every field of the model but the computed S, typed or default, in field
// order; the model is its command-line name.
casefile::CaseFile section_case(ModelKind kind, const FieldTexts& typed);

// The case's own inputs as field texts, S left out: every key a field of the
// model, every number a finite number in the field's unit or with a unit of
// its quantity ("45cm" for b becomes "0.45"; a number without a unit stays as
// written). Throws InputError naming the input. The calculator lays typed
// values over these; the program and model are checked by the caller.
FieldTexts section_case_inputs(ModelKind kind, const casefile::CaseFile& file);

// What a module window writes: the case's inputs, the defaults where it has
// none, S following b, ls and ln; checked as a calculation checks them (the
// model's own validation) and against the selections the window offers (the
// class table, the NACA families and codes). Throws InputError before any
// field could change.
FieldTexts section_case_fields(ModelKind kind, const casefile::CaseFile& file);

}  // namespace orvanta
