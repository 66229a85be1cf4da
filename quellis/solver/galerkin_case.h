#pragma once
// The main window's sixteen fields as a case file and back: what the window
// saves and opens and what the calculator writes with --save-case.
#include <map>
#include <string>
#include <string_view>

#include "common/case_file_format/case_file.h"

namespace quellis {

inline constexpr std::string_view galerkin_case_program = "quellis";
inline constexpr std::string_view galerkin_case_model = "galerkin";

using FieldTexts = std::map<std::string, std::string, std::less<>>;

// All sixteen fields in window order (G_GPa in GPa), typed or default.
casefile::CaseFile galerkin_case(const FieldTexts& typed);

// The case's own inputs as field texts: every key one of the sixteen fields
// or G, the shear modulus in Pa, which sets G_GPa; every number a finite
// number in the field's unit or with a unit of its quantity ("45cm" for L
// becomes "0.45", "G": "30e9" gives G_GPa "30"; a number without a unit stays
// as written). Throws casefile::CaseFileError naming the input, also for a
// case that gives both G and G_GPa. The calculator lays typed values over
// these; the program and model are checked by the caller.
FieldTexts galerkin_case_inputs(const casefile::CaseFile& file);

// What the main window writes: the case's inputs and the defaults where it
// has none, checked as Calculate checks them (read_window_inputs). Throws
// casefile::CaseFileError, or InputError with the check's message, before
// any field could change.
FieldTexts galerkin_case_fields(const casefile::CaseFile& file);

}  // namespace quellis
