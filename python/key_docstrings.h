#pragma once
// The docstrings of the module's functions, their keys listed from the
// calculator's own key tables (what `wingdiv COMMAND --help` lists).
#include <string>

namespace wingdiv_python {

std::string section_doc();
std::string section_many_doc();
std::string galerkin_doc();
std::string galerkin_many_doc();
std::string compare_doc();
std::string twist_doc();
std::string envelope_doc();

}  // namespace wingdiv_python
