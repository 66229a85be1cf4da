#pragma once
// section_many and galerkin_many: many points of one calculation on the
// sweep engine, every core, the GIL released while they compute.
#include <pybind11/pybind11.h>

namespace wingdiv_python {

pybind11::object section_many(const std::string& model, const pybind11::object& aircraft_class,
                              const pybind11::object& jobs, const pybind11::kwargs& inputs);
pybind11::object galerkin_many(bool exact, const pybind11::object& jobs, const pybind11::kwargs& inputs);

}  // namespace wingdiv_python
