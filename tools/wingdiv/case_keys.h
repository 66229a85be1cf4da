#pragma once
// The keys of one case of a batch, from its line of the input: a JSON object
// of keys (JSON lines) or a CSV record under a header of keys.
#include <string>
#include <vector>

#include "tools/wingdiv/input_keys.h"
#include "tools/wingdiv/typed_inputs.h"

namespace wingdiv {

enum class CaseFormat { JsonLines, Csv };

// The form of an input whose first line that is not blank is this one.
CaseFormat case_format_of(const std::string& first_line);

// A line of only blanks is no case.
bool is_blank(const std::string& line);

// The keys a CSV header names, in its order. Throws ValueProblem naming the
// input for a name that is no key of the command, a key named twice or two
// keys of one input (G and G_GPa), or a header that does not read.
std::vector<std::string> csv_case_header(const std::string& line, const std::vector<InputKey>& keys,
                                         const std::string& input_name);

// The keys the line gives, in its order; an empty CSV field and a JSON null
// give none. A JSON number stands as its text, a JSON text as it is typed.
// Throws ValueProblem saying what is wrong with the line.
std::vector<Assignment> case_keys(const std::string& line, CaseFormat format, const std::vector<std::string>& header);

// The keys typed for every case with the case's own keys over them: a key of
// the case replaces any that sets the same input (G replaces G_GPa). Keys
// the command does not know are kept, for the command to refuse.
std::vector<Assignment> keys_over(const std::vector<Assignment>& every_case, const std::vector<Assignment>& own,
                                  const std::vector<InputKey>& keys);

}  // namespace wingdiv
