#pragma once
// wingdiv.Result: a calculation's results as a read-only mapping with
// attribute access, their units and the warnings about the inputs.
#include <memory>
#include <string>
#include <vector>

#include <pybind11/pybind11.h>

#include "tools/wingdiv/result_document.h"

namespace wingdiv_python {

// Defines the class in the module and registers it as a collections.abc.Mapping.
void add_result_class(pybind11::module_& module);

// The document's keys and values (an object a nested Result, an array a
// tuple, null None), its units and the warnings. A value is made when it is
// read, so the result holds the document.
pybind11::object result_of(wingdiv::Json document, std::shared_ptr<const wingdiv::Json> units,
                           std::vector<std::string> warnings);

// Units that outlive every result (a model's table), held without a copy.
std::shared_ptr<const wingdiv::Json> lasting_units(const wingdiv::Json& units);

// A Result over values already made (columns of NumPy arrays).
pybind11::object result_of(pybind11::dict values, pybind11::dict units, const std::vector<std::string>& warnings);

}  // namespace wingdiv_python
