/*
 * Computes many points of a section or Galerkin calculation in one call. many_arguments splits the
 * inputs into fixed values and varying arrays. The fixed ones are collected once, as the single
 * call collects them, which gives base fields and the Result's warnings. compute_point_columns
 * then runs a per-point lambda on `jobs` threads with the GIL released; each point fills one row
 * of doubles and may leave an error and a warning text. columns_result exposes each number column
 * as a strided NumPy view into that shared buffer, which a capsule keeps alive, and adds the two
 * text columns as NumPy unicode arrays.
 */
#include "python/many_calculations.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include "orvanta/model/model_kind.h"
#include "python/result_mapping.h"
#include "python/typed_arguments.h"
#include "tools/wingdiv/calculation_inputs.h"
#include "tools/wingdiv/galerkin_calculation.h"
#include "tools/wingdiv/galerkin_output.h"
#include "tools/wingdiv/section_calculation.h"
#include "tools/wingdiv/section_output.h"
#include "tools/wingdiv/thread_count.h"

namespace py = pybind11;

namespace wingdiv_python {
namespace {

using wingdiv::Command;
using wingdiv::OutputColumn;

// jobs=None: every core, as --jobs without a value.
unsigned jobs_of(const py::object& jobs) {
  // The text goes through the same thread_count as --jobs. A UsageProblem from it is rethrown as a
  // ValueProblem keyed "jobs", so the refusal names the keyword.
  wingdiv::Request request;
  request.jobs = typed_text("jobs", jobs);
  try {
    return wingdiv::thread_count(request);
  } catch (const wingdiv::UsageProblem& problem) {
    throw wingdiv::ValueProblem(problem.what(), "jobs");
  }
}

// C order over points that lie `step` bytes apart.
std::vector<py::ssize_t> c_strides(const std::vector<py::ssize_t>& shape, py::ssize_t step) {
  // Walks from the last axis outward. Example: shape {2,3} with step 24 (three columns of 8 bytes)
  // gives strides {72,24}. An empty shape gives empty strides, which describe a 0-d array.
  std::vector<py::ssize_t> strides(shape.size());
  py::ssize_t stride = step;
  for (std::size_t i = shape.size(); i-- > 0;) {
    strides[i] = stride;
    stride *= shape[i];
  }
  return strides;
}

// The texts of the points, '' where a point has none; only the points with a
// text are visited.
py::object text_column(const std::vector<std::string>& texts, const std::vector<py::ssize_t>& shape) {
  const py::module_ numpy = py::module_::import("numpy");
  std::vector<std::size_t> given;
  // The width starts at 1 so that 'U1' is still a valid dtype when every text is empty. It is
  // measured in Python string length, not in UTF-8 bytes, because the NumPy 'U' dtype counts
  // characters.
  std::size_t width = 1;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (texts[i].empty()) continue;
    given.push_back(i);
    width = std::max(width, py::len(py::str(texts[i])));
  }
  // numpy.zeros with a 'U' dtype starts every element as an empty string, so only the points that
  // have a text need writing.
  py::object column = numpy.attr("zeros")(texts.size(), "U" + std::to_string(width));
  for (std::size_t i : given) column[py::int_(i)] = py::str(texts[i]);
  // The flat column is in point order, so reshaping it in C order puts each text at its point's
  // position.
  return column.attr("reshape")(py::cast(shape));
}

// Each column a view into the computed numbers (a point's columns side by
// side), which live as long as any view.
py::object columns_result(std::shared_ptr<wingdiv::PointColumns> computed, const std::vector<OutputColumn>& columns,
                          const std::vector<py::ssize_t>& shape, const std::vector<std::string>& warnings) {
  // A heap copy of the shared pointer is owned by the capsule, and its destructor deletes that
  // copy. Every array below takes the capsule as its base, so the buffer is freed only when the
  // last of the views is.
  auto* owner = new std::shared_ptr<wingdiv::PointColumns>(computed);
  const py::capsule base(owner, [](void* held) { delete static_cast<std::shared_ptr<wingdiv::PointColumns>*>(held); });
  // A point's row holds all the columns side by side, so the step between points is the row width
  // in bytes, and column c begins c doubles into the buffer.
  const std::vector<py::ssize_t> strides = c_strides(shape, static_cast<py::ssize_t>(columns.size() * sizeof(double)));
  py::dict values;
  py::dict units;
  for (std::size_t c = 0; c < columns.size(); ++c) {
    const py::str name(columns[c].path);
    values[name] = py::array_t<double>(shape, strides, computed->numbers.get() + c, base);
    // Integer columns get the unit "-"; the other columns use their own unit.
    units[name] = columns[c].kind == wingdiv::ColumnKind::Integer ? "-" : columns[c].unit;
  }
  values["error"] = text_column(computed->errors, shape);
  values["warning"] = text_column(computed->warnings, shape);
  return result_of(values, units, warnings);
}

// What galerkin_many gives: the number columns of `wingdiv galerkin --csv`
// but the twist's, which it does not compute.
std::vector<OutputColumn> galerkin_many_columns() {
  // Text columns are dropped because they cannot be stored as doubles. The twist columns are
  // dropped because galerkin_many computes no twist.
  std::vector<OutputColumn> columns = wingdiv::galerkin_columns();
  std::erase_if(columns, [](const OutputColumn& column) {
    return column.kind == wingdiv::ColumnKind::Text || column.path == "twist_speed" || column.path == "theta_tip";
  });
  return columns;
}

py::object computed_result(const ManyArguments& arguments, const std::vector<OutputColumn>& columns,
                           const wingdiv::PointNumbers& numbers, unsigned jobs,
                           const std::vector<std::string>& warnings) {
  auto computed = std::make_shared<wingdiv::PointColumns>();
  {
    // Only the point computation runs without the GIL, so the per-point lambda must not touch
    // Python objects. The GIL is held again before the arrays are built.
    py::gil_scoped_release released;
    *computed = wingdiv::compute_point_columns(arguments.points, arguments.varying, columns.size(), numbers, jobs);
  }
  return columns_result(computed, columns, arguments.shape, warnings);
}

}  // namespace

py::object section_many(const std::string& model, const py::object& aircraft_class, const py::object& jobs,
                        const py::kwargs& inputs) {
  const orvanta::ModelKind kind = model_kind(model);
  py::dict typed = inputs;
  // The aircraft class is added to the inputs given to many_arguments, not set on the request.
  if (!aircraft_class.is_none()) typed["aircraft_class"] = aircraft_class;
  const ManyArguments arguments = many_arguments(typed, wingdiv::section_keys(kind));
  wingdiv::Request request;
  request.command = Command::Section;
  // Only the fixed arguments are collected here. Their warnings become the Result's warnings, and
  // their fields are handed to SectionPoints once.
  const wingdiv::CollectedInputs base = wingdiv::section_inputs(request, kind, std::nullopt, arguments.fixed);
  const wingdiv::SectionPoints points(kind, base.fields);
  return computed_result(
      arguments, wingdiv::section_number_columns(kind),
      [&points, kind](const wingdiv::PointFields& fields, double* row) {
        const orvanta::AnyResults results = points.compute(fields);
        wingdiv::section_numbers(results, row);
        // std::visit takes the `inputs` of whichever model's result alternative the results hold.
        return wingdiv::section_warnings_of(kind, std::visit(
                                                      [](const auto& r) -> const auto& { return r.inputs; }, results));
      },
      jobs_of(jobs), base.warnings);
}

py::object galerkin_many(bool exact, const py::object& jobs, const py::kwargs& inputs) {
  const ManyArguments arguments = many_arguments(inputs, wingdiv::command_keys(Command::Galerkin));
  wingdiv::Request request;
  request.command = Command::Galerkin;
  const wingdiv::CollectedInputs base = wingdiv::galerkin_inputs(request, std::nullopt, arguments.fixed);
  const wingdiv::GalerkinPoints points(base.fields, exact);
  // The same column list sets the row width in computed_result and selects the numbers in
  // csv_numbers, so each row is filled exactly.
  const std::vector<OutputColumn> columns = galerkin_many_columns();
  return computed_result(
      arguments, columns,
      [&points, &columns](const wingdiv::PointFields& fields, double* row) {
        const wingdiv::GalerkinOutcome outcome = points.compute(fields);
        // The numbers are read back through the Galerkin document and the CSV column selection, so
        // each row holds the same values as the CLI's CSV.
        const std::vector<double> numbers = wingdiv::csv_numbers(wingdiv::galerkin_document(outcome), columns);
        std::copy(numbers.begin(), numbers.end(), row);
        return wingdiv::galerkin_warnings_of(outcome.parameters);
      },
      jobs_of(jobs), base.warnings);
}

}  // namespace wingdiv_python
