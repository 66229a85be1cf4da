#pragma once
// wingdiv.InputError and wingdiv.CalculationError, and the calculation's
// errors raised as them.
#include <pybind11/pybind11.h>

namespace wingdiv_python {

// Defines the two exception classes in the module and translates the errors
// of every function into them: a value the calculator refuses (with the key
// at fault, or None) into InputError, a failed solve into CalculationError.
void add_errors(pybind11::module_& module);

}  // namespace wingdiv_python
