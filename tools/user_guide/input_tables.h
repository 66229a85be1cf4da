#pragma once
// The inputs of both programs as Markdown tables, from the programs' own
// tables: key, meaning, unit, default, the usual range outside which the
// calculator warns, and for the section models the values of the stored test
// cases and the models that read the key.
#include <string>

namespace guide {

std::string section_input_table_markdown();

std::string galerkin_input_table_markdown();

// The NACA families and the profile codes each offers.
std::string naca_code_table_markdown();

}  // namespace guide
