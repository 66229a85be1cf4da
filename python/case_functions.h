#pragma once
// Case files as the programs read and write them, and the aircraft classes.
#include <string>

#include <pybind11/pybind11.h>

namespace wingdiv_python {

// Defines wingdiv.Case, the named tuple read_case() returns.
void add_case_class(pybind11::module_& module);

pybind11::object read_case(const std::string& path);
void write_case(const std::string& path, const std::string& program, const std::string& model,
                const pybind11::dict& inputs);

// One dict per class: name, gamma, gamma_range, Lt_note.
pybind11::object classes();

}  // namespace wingdiv_python
