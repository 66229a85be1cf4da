/*
 * Python bindings for case files: add_case_class registers a namedtuple named Case, read_case
 * loads a case file into one, write_case builds a case from keyword inputs and writes it, and
 * classes returns the classes document as Python objects. An orvanta case is chosen by its model
 * kind and a quellis case by the galerkin program and model. add_case_class must run before
 * read_case, which calls the type it stores.
 */
#include "python/case_functions.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "orvanta/model/section_case.h"
#include "python/typed_arguments.h"
#include "quellis/solver/galerkin_case.h"
#include "tools/wingdiv/calculation_inputs.h"
#include "tools/wingdiv/case_io.h"
#include "tools/wingdiv/classes_output.h"
#include "tools/wingdiv/output_files.h"
#include "tools/wingdiv/section_calculation.h"
#include "tools/wingdiv/single_quoted.h"
#include "tools/wingdiv/wing_arguments.h"

namespace py = pybind11;

namespace wingdiv_python {
namespace {

using wingdiv::Command;

// The heap object is never deleted, so the stored type outlives static destruction and no Python
// reference is dropped after the interpreter has finished.
py::object& case_class() {
  static py::object* type = new py::object();
  return *type;
}

[[noreturn]] void refuse_program(const std::string& program, const std::string& model) {
  throw wingdiv::UsageProblem(
      "a case is of orvanta (torsion_box, solid_rect, full_naca, naca_box) or of quellis "
      "(galerkin), not of " +
      program + " (" + model + ")");
}

// The fields a calculation takes, in the order of the keys: what galerkin()
// or section(model) reads from the case, as --case does.
py::dict calculation_inputs(const wingdiv::FieldTexts& fields, const std::vector<wingdiv::InputKey>& keys,
                            Command command) {
  // Fields that this command does not read from a case are left out, even when the case file holds
  // them.
  const std::vector<std::string> window_only = wingdiv::unread_case_fields(command);
  py::dict inputs;
  for (const wingdiv::InputKey& key : keys) {
    const auto found = fields.find(key.field);
    // Keys missing from the fields are skipped, and a field named by two keys is taken only once,
    // at the first key's place in the dict's insertion order.
    if (found == fields.end() || inputs.contains(py::str(key.field))) continue;
    if (std::find(window_only.begin(), window_only.end(), key.field) != window_only.end()) continue;
    inputs[py::str(key.field)] = found->second;
  }
  return inputs;
}

casefile::CaseFile orvanta_case(orvanta::ModelKind kind, const std::vector<wingdiv::Assignment>& typed) {
  wingdiv::Request request;
  request.command = Command::Section;
  const wingdiv::CollectedInputs collected = wingdiv::section_inputs(request, kind, std::nullopt, typed);
  // The texts are passed as a lambda, so compute_section_texts runs only if naming_typed_keys
  // calls it; read_wing below is deferred in the same way.
  naming_typed_keys(typed, wingdiv::section_keys(kind),
                    [&] { return wingdiv::compute_section_texts(kind, collected.fields); });
  return orvanta::section_case(kind, collected.fields);
}

casefile::CaseFile quellis_case(const std::vector<wingdiv::Assignment>& typed) {
  wingdiv::Request request;
  request.command = Command::Galerkin;
  const wingdiv::CollectedInputs collected = wingdiv::galerkin_inputs(request, std::nullopt, typed);
  naming_typed_keys(typed, wingdiv::galerkin_keys(), [&] { return wingdiv::read_wing(collected.fields); });
  return quellis::galerkin_case(collected.fields);
}

}  // namespace

void add_case_class(py::module_& module) {
  const py::object named_tuple = py::module_::import("collections").attr("namedtuple");
  // module="wingdiv" sets the tuple type's __module__, so Case reports wingdiv as its module.
  case_class() = named_tuple("Case", py::make_tuple("program", "model", "inputs"), py::arg("module") = "wingdiv");
  case_class().attr("__doc__") =
      "A case file: its program (\"orvanta\" or \"quellis\"), model and inputs, the field texts the\n"
      "calculation takes from it (section(model, **inputs) or galerkin(**inputs)).";
  module.attr("Case") = case_class();
}

py::object read_case(const std::string& path) {
  const casefile::CaseFile file = wingdiv::case_file_at(path);
  wingdiv::Request request;
  request.case_path = path;
  if (file.program == orvanta::section_case_program) {
    const auto kind = orvanta::model_kind_from_cli_name(file.model);
    // A model of no section is refused by the check of the case's model.
    const orvanta::ModelKind checked = kind.value_or(orvanta::ModelKind::TorsionBox);
    const std::optional<wingdiv::CaseSource> source = wingdiv::section_case_of(request, checked);
    return case_class()(file.program, file.model,
                        calculation_inputs(source->fields, wingdiv::section_keys(checked), Command::Section));
  }
  const std::optional<wingdiv::CaseSource> source = wingdiv::galerkin_case_of(request);
  return case_class()(file.program, file.model,
                      calculation_inputs(source->fields, wingdiv::galerkin_keys(), Command::Galerkin));
}

void write_case(const std::string& path, const std::string& program, const std::string& model, const py::dict& inputs) {
  // The inputs are converted before the program and model are checked.
  const std::vector<wingdiv::Assignment> typed = typed_assignments(inputs);
  std::optional<casefile::CaseFile> file;
  if (program == orvanta::section_case_program) {
    const auto kind = orvanta::model_kind_from_cli_name(model);
    // An unknown orvanta model name is refused in the same way as an unknown program;
    // refuse_program never returns, so file is set on every path that reaches the write.
    if (!kind) refuse_program(program, model);
    file = orvanta_case(*kind, typed);
  } else if (program == quellis::galerkin_case_program && model == quellis::galerkin_case_model) {
    file = quellis_case(typed);
  } else {
    refuse_program(program, model);
  }
  // A returned message means the write failed; it becomes a Python OSError by setting the error
  // indicator and throwing error_already_set.
  if (const auto failure = wingdiv::write_output_files({wingdiv::case_output_file(path, *file)})) {
    PyErr_SetString(PyExc_OSError, failure->c_str());
    throw py::error_already_set();
  }
}

// The classes document is dumped to JSON text and parsed by Python's json module, which gives
// plain dicts and lists.
py::object classes() { return py::module_::import("json").attr("loads")(wingdiv::classes_document().dump()); }

}  // namespace wingdiv_python
