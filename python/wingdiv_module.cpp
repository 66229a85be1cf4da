// The Python module `wingdiv`: the calculator's calculations over the same
// libraries, with NumPy arrays for many points at once.
#include <pybind11/pybind11.h>

#include <string>

#include "common/version/project_version.h"
#include "python/case_functions.h"
#include "python/key_docstrings.h"
#include "python/many_calculations.h"
#include "python/python_errors.h"
#include "python/result_mapping.h"
#include "python/single_calculations.h"

namespace py = pybind11;

PYBIND11_MODULE(wingdiv, module) {
  // Each docstring starts with its own signature, keyword names as the calculator's keys.
  py::options options;
  options.disable_function_signatures();
  module.doc() =
      "Static aeroelastic divergence of tapered wings: the calculations of the wingdiv calculator\n"
      "(section models, Galerkin wing, comparison, twist, envelope) from Python, with NumPy arrays\n"
      "for many points at once. help(wingdiv.section) lists the keys, their units and defaults.";
  module.attr("__version__") = std::string(project_version::full);
  wingdiv_python::add_errors(module);
  wingdiv_python::add_result_class(module);
  wingdiv_python::add_case_class(module);

  using py::arg;
  module.def("section", &wingdiv_python::section, arg("model"), py::kw_only(), arg("aircraft_class") = py::none(),
             wingdiv_python::section_doc().c_str());
  module.def("galerkin", &wingdiv_python::galerkin, py::kw_only(), arg("M") = 4, arg("exact") = false,
             arg("twist") = py::none(), wingdiv_python::galerkin_doc().c_str());
  module.def("compare", &wingdiv_python::compare, py::kw_only(), arg("aircraft_class") = py::none(),
             wingdiv_python::compare_doc().c_str());
  module.def("twist", &wingdiv_python::twist, arg("speeds"), wingdiv_python::twist_doc().c_str());
  module.def("envelope", &wingdiv_python::envelope, py::kw_only(), arg("h_max") = py::none(),
             arg("h_step") = py::none(), arg("dive_speed") = py::none(), arg("exact") = false,
             arg("incompressible") = false, wingdiv_python::envelope_doc().c_str());
  module.def("section_many", &wingdiv_python::section_many, arg("model"), py::kw_only(),
             arg("aircraft_class") = py::none(), arg("jobs") = py::none(), wingdiv_python::section_many_doc().c_str());
  module.def("galerkin_many", &wingdiv_python::galerkin_many, py::kw_only(), arg("exact") = false,
             arg("jobs") = py::none(), wingdiv_python::galerkin_many_doc().c_str());
  module.def("read_case", &wingdiv_python::read_case, arg("path"),
             "read_case(path) -> Case\n\n"
             "The case file as the programs read it (--case): Case(program, model, inputs), the\n"
             "inputs as field texts in the fields' units, the window-only ones (V_max, graphs)\n"
             "left out. A file that is no case, or holds an input its program refuses, raises\n"
             "InputError naming the file.");
  module.def("write_case", &wingdiv_python::write_case, arg("path"), arg("program"), arg("model"), arg("inputs"),
             "write_case(path, program, model, inputs)\n\n"
             "Writes the case as the windows save it (--save-case): program \"orvanta\" with a\n"
             "section model or \"quellis\" with \"galerkin\"; inputs by the calculator's keys,\n"
             "numbers or texts with units, the defaults for the rest. The inputs are checked as\n"
             "the calculation checks them first (InputError); the file is replaced whole or not\n"
             "at all (OSError naming it).");
  module.def(
      "classes", &wingdiv_python::classes,
      "classes() -> list\n\nThe aircraft classes: one dict per class with name, gamma, gamma_range and Lt_note.");
}
