/*
 * Runs one calculation per call. Each function turns its keyword inputs into typed assignments and
 * collects them through the same wingdiv functions as the command line, which gives fields and
 * warnings about the inputs. The calculation then runs inside naming_typed_keys, so a refusal
 * names the Python key as typed. Section returns its JSON document with that model's units.
 * Galerkin and compare return their document with units built for the call. Twist and envelope
 * return dicts of NumPy arrays instead.
 */
#include "python/single_calculations.h"

#include <optional>
#include <string>
#include <vector>

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include "orvanta/model/model_kind.h"
#include "python/result_mapping.h"
#include "python/typed_arguments.h"
#include "quellis/solver/divergence_speed.h"
#include "quellis/solver/envelope_table.h"
#include "quellis/solver/errors.h"
#include "quellis/solver/twist_regime.h"
#include "tools/wingdiv/calculation_inputs.h"
#include "tools/wingdiv/compare_calculation.h"
#include "tools/wingdiv/compare_output.h"
#include "tools/wingdiv/envelope_calculation.h"
#include "tools/wingdiv/galerkin_calculation.h"
#include "tools/wingdiv/problems.h"
#include "tools/wingdiv/section_calculation.h"
#include "tools/wingdiv/section_output.h"
#include "tools/wingdiv/wing_arguments.h"

namespace py = pybind11;

namespace wingdiv_python {
namespace {

using wingdiv::Command;

// aircraft_class defaults to None, so commands that take no class leave request.aircraft_class
// unset.
wingdiv::Request request_of(Command command, const py::object& aircraft_class = py::none()) {
  wingdiv::Request request;
  request.command = command;
  request.aircraft_class = typed_text("aircraft_class", aircraft_class);
  return request;
}

// An option's text; a problem with it names the keyword.
std::optional<std::string> option_text(const char* keyword, const py::object& value) {
  return typed_text(keyword, value);
}

// Rethrows a ValueProblem with the same message under `keyword`, so the refusal points at the
// Python keyword rather than at the calculator's own option.
template <class Reading>
auto naming_option(const char* keyword, Reading&& reading) -> decltype(reading()) {
  try {
    return reading();
  } catch (const wingdiv::ValueProblem& problem) {
    throw wingdiv::ValueProblem(problem.what(), keyword);
  }
}

// The speeds as the calculator reads --twist: numbers in m/s, texts with a unit.
std::vector<double> twist_speeds(const py::array& speeds) {
  std::vector<double> values;
  // Numeric arrays (float, signed or unsigned integer) are cast to a C-ordered double array in one
  // step. Any other array is read element by element in ravel (C) order, the same order twist()
  // uses later to reshape its results.
  const char kind = speeds.dtype().kind();
  if (kind == 'f' || kind == 'i' || kind == 'u') {
    const auto numbers = py::array_t<double, py::array::c_style | py::array::forcecast>::ensure(speeds);
    return {numbers.data(), numbers.data() + numbers.size()};
  }
  for (const py::handle& element : speeds.attr("ravel")()) {
    const std::optional<std::string> text = typed_text("speeds", element);
    // A None element is refused here, because typed_text gives no text for it.
    if (!text) throw wingdiv::ValueProblem("speeds: a speed must be a number or a text, not None", "speeds");
    values.push_back(naming_option("speeds", [&] { return wingdiv::twist_speed_from(*text); }));
  }
  return values;
}

// The keyword that sets an envelope option's field (h_max, h_step, V_DD).
std::string envelope_keyword(const std::string& field) { return field == "V_DD" ? "dive_speed" : field; }

bool is_envelope_option(const std::string& field) { return field == "h_max" || field == "h_step" || field == "V_DD"; }

// A refusal of an option's value names the keyword, as the wing's name their keys.
template <class Calculation>
auto naming_envelope_options(Calculation&& calculation) -> decltype(calculation()) {
  // Only refusals of h_max, h_step or V_DD are renamed. Others are rethrown unchanged so the key
  // they already carry stays. A quellis::InputError for an option becomes a ValueProblem keyed by
  // the keyword.
  try {
    return calculation();
  } catch (const wingdiv::ValueProblem& problem) {
    if (!is_envelope_option(problem.key())) throw;
    throw wingdiv::ValueProblem(problem.what(), envelope_keyword(problem.key()));
  } catch (const quellis::InputError& error) {
    if (!is_envelope_option(error.key())) throw;
    throw wingdiv::ValueProblem(error.what(), envelope_keyword(error.key()));
  }
}

py::array flag_column(const std::vector<quellis::EnvelopeValue>& cells) {
  // Example: cells {true, empty, false} give complete == false and an object array [True, None,
  // False]; when every cell has a value the array is bool.
  bool complete = true;
  for (const quellis::EnvelopeValue& cell : cells) complete = complete && cell.has_value();
  py::list values;
  for (const quellis::EnvelopeValue& cell : cells) {
    values.append(cell ? py::object(py::bool_(std::get<bool>(*cell))) : py::object(py::none()));
  }
  return py::module_::import("numpy").attr("array")(values, complete ? "bool" : "object");
}

py::array number_column(const std::vector<quellis::EnvelopeValue>& cells) {
  // A cell without a value becomes NaN.
  py::array_t<double> column(static_cast<py::ssize_t>(cells.size()));
  double* out = column.mutable_data();
  for (const quellis::EnvelopeValue& cell : cells) *out++ = cell ? std::get<double>(*cell) : std::nan("");
  return column;
}

}  // namespace

py::object section(const std::string& model, const py::object& aircraft_class, const py::kwargs& inputs) {
  const orvanta::ModelKind kind = model_kind(model);
  const std::vector<wingdiv::Assignment> typed = typed_assignments(inputs);
  const wingdiv::CollectedInputs collected =
      wingdiv::section_inputs(request_of(Command::Section, aircraft_class), kind, std::nullopt, typed);
  // The section calculation runs with the GIL held, unlike the Galerkin-based calls below.
  const orvanta::AnyResults results = naming_typed_keys(
      typed, wingdiv::section_keys(kind), [&] { return wingdiv::compute_section_texts(kind, collected.fields); });
  // The section units are a per-model table held without a copy. The Galerkin and compare units
  // are built for each call and owned by their shared pointer.
  return result_of(wingdiv::section_document(results), lasting_units(wingdiv::section_units(kind)), collected.warnings);
}

py::object galerkin(const py::object& M, bool exact, const py::object& twist, const py::kwargs& inputs) {
  std::vector<wingdiv::Assignment> typed = typed_assignments(inputs);
  // M is used only when it is not None. Its text is placed ahead of the keyword inputs.
  if (const std::optional<std::string> text = typed_text("M", M)) typed.insert(typed.begin(), {"M", *text});
  const wingdiv::CollectedInputs collected =
      wingdiv::galerkin_inputs(request_of(Command::Galerkin), std::nullopt, typed);
  std::optional<double> speed;
  if (const std::optional<std::string> text = option_text("twist", twist)) {
    // The twist speed is parsed before the solve, and a refusal of it names "twist".
    speed = naming_option("twist", [&] { return wingdiv::twist_speed_from(*text); });
  }
  const wingdiv::GalerkinOutcome outcome = naming_typed_keys(typed, wingdiv::command_keys(Command::Galerkin), [&] {
    // Released inside the lambda, so naming_typed_keys runs with the GIL held and only the solve
    // runs without it.
    py::gil_scoped_release released;
    return wingdiv::compute_galerkin(collected.fields, exact, speed);
  });
  return result_of(wingdiv::galerkin_document(outcome),
                   std::make_shared<const wingdiv::Json>(wingdiv::galerkin_units()), collected.warnings);
}

py::object compare(const py::object& aircraft_class, const py::kwargs& inputs) {
  const std::vector<wingdiv::Assignment> typed = typed_assignments(inputs);
  const wingdiv::CollectedInputs collected =
      wingdiv::compare_inputs(request_of(Command::Compare, aircraft_class), std::nullopt, typed);
  const comparison::MethodComparison compared = naming_typed_keys(typed, wingdiv::command_keys(Command::Compare), [&] {
    py::gil_scoped_release released;
    return wingdiv::compute_comparison(collected.fields);
  });
  return result_of(wingdiv::comparison_document(compared),
                   std::make_shared<const wingdiv::Json>(wingdiv::column_units(wingdiv::compare_columns())),
                   collected.warnings);
}

py::object twist(const py::object& speeds, const py::kwargs& inputs) {
  const std::vector<wingdiv::Assignment> typed = typed_assignments(inputs);
  const wingdiv::CollectedInputs collected =
      wingdiv::galerkin_inputs(request_of(Command::Galerkin), std::nullopt, typed);
  const py::array speed_array = py::module_::import("numpy").attr("asarray")(speeds);
  const std::vector<double> values = twist_speeds(speed_array);
  std::vector<quellis::TwistAtSpeed> twists;
  // The divergence solve runs once, and its matrices and V_D are reused for every speed. twists
  // follows the order of the flattened speeds.
  naming_typed_keys(typed, wingdiv::command_keys(Command::Galerkin), [&] {
    py::gil_scoped_release released;
    const quellis::WingParameters wing = wingdiv::read_wing(collected.fields);
    const quellis::DivergenceResult divergence = quellis::divergence_speed(wing);
    for (double V : values) twists.push_back(quellis::twist_at_speed(wing, divergence.matrices, divergence.V_D, V));
    return 0;
  });
  py::array_t<double> speed(static_cast<py::ssize_t>(twists.size()));
  py::array_t<double> theta_tip(static_cast<py::ssize_t>(twists.size()));
  py::list regimes;
  for (std::size_t i = 0; i < twists.size(); ++i) {
    speed.mutable_data()[i] = twists[i].speed;
    // The last element of the twist distribution is taken as the tip twist.
    theta_tip.mutable_data()[i] = twists[i].twist.twist.back();
    regimes.append(py::str(std::string(quellis::regime_key(twists[i].regime))));
  }
  // Every column is reshaped to the input's shape; a scalar speed has shape () and gives 0-d
  // arrays.
  const py::object shape = speed_array.attr("shape");
  py::dict columns;
  columns["speed"] = speed.attr("reshape")(shape);
  columns["regime"] = py::module_::import("numpy").attr("array")(regimes, "str").attr("reshape")(shape);
  columns["theta_tip"] = theta_tip.attr("reshape")(shape);
  py::dict units;
  units["speed"] = "m/s";
  units["theta_tip"] = "deg";
  return result_of(columns, units, collected.warnings);
}

py::object envelope(const py::object& h_max, const py::object& h_step, const py::object& dive_speed, bool exact,
                    bool incompressible, const py::kwargs& inputs) {
  const std::vector<wingdiv::Assignment> typed = typed_assignments(inputs);
  wingdiv::Request request = request_of(Command::Envelope);
  // Option texts go on the request, to be parsed by envelope_options. None leaves an option unset.
  request.h_max = option_text("h_max", h_max);
  request.h_step = option_text("h_step", h_step);
  request.dive_speed = option_text("dive_speed", dive_speed);
  request.exact = exact;
  request.incompressible = incompressible;
  const wingdiv::CollectedInputs collected = wingdiv::galerkin_inputs(request, std::nullopt, typed);
  const wingdiv::EnvelopeOptions options = naming_envelope_options([&] {
    return wingdiv::envelope_options(request, {"h_max", "h_step", "dive_speed"});
  });
  // naming_typed_keys is nested inside naming_envelope_options, so a refusal of a wing key is
  // named as typed, while one of an option names its keyword.
  const quellis::DivergenceEnvelope computed = naming_envelope_options([&] {
    return naming_typed_keys(typed, wingdiv::command_keys(Command::Envelope), [&] {
      py::gil_scoped_release released;
      return quellis::divergence_envelope(wingdiv::envelope_request(options, collected.fields));
    });
  });
  const std::vector<quellis::EnvelopeColumn>& columns = quellis::envelope_columns();
  std::vector<std::vector<quellis::EnvelopeValue>> cells(columns.size());
  // Turns the rows into columns: cells[c] ends up with one value per altitude, in row order.
  for (const quellis::EnvelopeRow& row : computed.rows) {
    const std::vector<quellis::EnvelopeValue> values = quellis::envelope_values(row);
    for (std::size_t c = 0; c < columns.size(); ++c) cells[c].push_back(values[c]);
  }
  py::dict values;
  py::dict units;
  for (std::size_t c = 0; c < columns.size(); ++c) {
    const std::string key(columns[c].key);
    // A flag column has no unit; its cells are flags wherever they have a value.
    values[py::str(key)] = columns[c].unit.empty() ? flag_column(cells[c]) : number_column(cells[c]);
    // Only number columns get a unit, so flag columns have no entry in `units`.
    if (!columns[c].unit.empty()) units[py::str(key)] = std::string(columns[c].unit);
  }
  return result_of(values, units, collected.warnings);
}

}  // namespace wingdiv_python
