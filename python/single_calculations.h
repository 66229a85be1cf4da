#pragma once
// The module's calculations of one wing: section, galerkin, compare, twist
// and envelope, each the calculator's command over the same libraries.
#include <pybind11/pybind11.h>

namespace wingdiv_python {

pybind11::object section(const std::string& model, const pybind11::object& aircraft_class,
                         const pybind11::kwargs& inputs);
pybind11::object galerkin(const pybind11::object& M, bool exact, const pybind11::object& twist,
                          const pybind11::kwargs& inputs);
pybind11::object compare(const pybind11::object& aircraft_class, const pybind11::kwargs& inputs);
pybind11::object twist(const pybind11::object& speeds, const pybind11::kwargs& inputs);
pybind11::object envelope(const pybind11::object& h_max, const pybind11::object& h_step,
                          const pybind11::object& dive_speed, bool exact, bool incompressible,
                          const pybind11::kwargs& inputs);

}  // namespace wingdiv_python
