#pragma once
// Case files on the command line: --case reads one (a file or standard
// input); --save-case writes one with the run's other files (output_files.h).
#include <string>
#include <string_view>

#include "common/casefile/case_file.h"
#include "tools/wingdiv/typed_inputs.h"

namespace wingdiv {

// Reads and checks the case. Throws ValueProblem naming the file: it cannot
// be read, is no case, or is a case of another program or model.
CaseSource read_case(const std::string& path, std::string_view program, std::string_view model);

}  // namespace wingdiv
