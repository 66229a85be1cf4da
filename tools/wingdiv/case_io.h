#pragma once
// Case files on the command line: --case reads one (a file or standard
// input); --save-case writes one with the run's other files (output_files.h).
#include <functional>
#include <string>
#include <string_view>

#include "common/case_file_format/case_file.h"
#include "tools/wingdiv/typed_inputs.h"

namespace wingdiv {

// A program's reader of a case's inputs (throws CaseFileError naming the input).
using CaseInputs = std::function<FieldTexts(const casefile::CaseFile&)>;

// Reads the case, whatever its program and model. Throws ValueProblem naming
// the file: it cannot be read or is no case.
casefile::CaseFile case_file_at(const std::string& path);

// Reads and checks the case. Throws ValueProblem naming the file: it cannot
// be read, is no case, is a case of another program or model, or holds an
// input the program's reader refuses.
CaseSource read_case(const std::string& path, std::string_view program, std::string_view model,
                     const CaseInputs& inputs_of);

}  // namespace wingdiv
