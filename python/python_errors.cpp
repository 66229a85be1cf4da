/*
 * Defines the module's InputError and CalculationError by running Python source in the module's
 * namespace, and keeps both classes in function-local statics. It then registers a translator that
 * raises calculator exceptions as these classes. The translator reads the stored classes, so
 * add_errors must run before any function that can throw is called.
 */
#include "python/python_errors.h"

#include <pybind11/eval.h>

#include <string>

#include "orvanta/model/input_error.h"
#include "quellis/solver/errors.h"
#include "tools/wingdiv/problems.h"

namespace py = pybind11;

namespace wingdiv_python {
namespace {

// InputError derives from ValueError and CalculationError from ArithmeticError, so Python code
// catching those built-in bases also catches these.
constexpr const char* error_classes = R"(
class InputError(ValueError):
    """A value the calculator refuses. `key` is the input at fault as typed, or None
    when the refusal is not one input's; str(error) is the calculator's message."""

    def __init__(self, message, key=None):
        super().__init__(message)
        self.key = key


class CalculationError(ArithmeticError):
    """A calculation that failed for valid inputs (a factorization or solve); str(error)
    is the calculator's message."""
)";

// The classes, kept for the translator (the module lives as long as the interpreter).
py::object& input_error_class() {
  // Allocated and never deleted, so no Python reference is released during static destruction.
  static py::object* type = new py::object();
  return *type;
}

py::object& calculation_error_class() {
  static py::object* type = new py::object();
  return *type;
}

void raise(const py::object& type, const py::object& error) { PyErr_SetObject(type.ptr(), error.ptr()); }

// An empty key marks a refusal that is not one input's, and it becomes None in `.key`.
py::object key_or_none(const std::string& key) { return key.empty() ? py::none() : py::object(py::str(key)); }

void raise_input_error(const char* message, const std::string& key) {
  raise(input_error_class(), input_error_class()(py::str(message), key_or_none(key)));
}

// The handlers are tried in order. An exception of any other type escapes this translator and is
// passed on to pybind11's other translators.
void translate(std::exception_ptr thrown) {
  try {
    std::rethrow_exception(thrown);
  } catch (const wingdiv::KeyedProblem& problem) {
    raise_input_error(problem.what(), problem.key());
  } catch (const orvanta::InputError& error) {
    raise_input_error(error.what(), error.key());
  } catch (const quellis::InputError& error) {
    raise_input_error(error.what(), error.key());
  } catch (const quellis::SolverError& error) {
    raise(calculation_error_class(), calculation_error_class()(py::str(error.what())));
  }
}

}  // namespace

void add_errors(py::module_& module) {
  py::exec(error_classes, module.attr("__dict__"));
  input_error_class() = module.attr("InputError");
  calculation_error_class() = module.attr("CalculationError");
  py::register_exception_translator(translate);
}

}  // namespace wingdiv_python
