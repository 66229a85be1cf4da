#include "python/typed_arguments.h"

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include "common/numtext/numtext.h"
#include "tools/wingdiv/problems.h"
#include "tools/wingdiv/single_quoted.h"

namespace py = pybind11;

namespace wingdiv_python {
namespace {

[[noreturn]] void refuse_kind(const std::string& key, const py::handle& value) {
  throw wingdiv::ValueProblem(key + ": a value must be a number or a text, not " + py::repr(value).cast<std::string>(),
                              key);
}

// NumPy's bool, looked up once (the module lives as long as the interpreter).
const py::object& numpy_bool() {
  static const py::object* type = new py::object(py::module_::import("numpy").attr("bool_"));
  return *type;
}

bool is_one_value(const py::handle& value) {
  if (value.is_none() || py::isinstance<py::str>(value) || py::isinstance<py::bytes>(value)) return true;
  if (py::isinstance<py::array>(value)) return value.cast<py::array>().ndim() == 0;
  return !py::isinstance<py::sequence>(value);
}

// Numbers as float64, texts (str or object arrays) element by element.
wingdiv::PointValues point_values(const wingdiv::InputKey& key, const py::array& broadcast) {
  wingdiv::PointValues values{key, {}, {}};
  const char kind = broadcast.dtype().kind();
  if (kind == 'f' || kind == 'i' || kind == 'u') {
    const auto numbers = py::array_t<double, py::array::c_style | py::array::forcecast>::ensure(broadcast);
    values.numbers.assign(numbers.data(), numbers.data() + numbers.size());
    return values;
  }
  if (kind == 'b') refuse_kind(key.key, broadcast);
  for (const py::handle& element : broadcast.attr("ravel")()) {
    const std::optional<std::string> text = typed_text(key.key, element);
    if (!text) refuse_kind(key.key, element);
    values.texts.push_back(*text);
  }
  return values;
}

}  // namespace

orvanta::ModelKind model_kind(const std::string& model) {
  if (const auto kind = orvanta::model_kind_from_cli_name(model)) return *kind;
  throw wingdiv::UsageProblem("unknown model " + wingdiv::single_quoted(model) +
                              "; the models are torsion_box, solid_rect, full_naca, naca_box");
}

std::optional<std::string> typed_text(const std::string& key, const py::handle& value) {
  if (value.is_none()) return std::nullopt;
  if (py::isinstance<py::str>(value)) return value.cast<std::string>();
  if (py::isinstance<py::bool_>(value) || py::isinstance(value, numpy_bool())) {
    refuse_kind(key, value);
  }
  if (py::isinstance<py::array>(value) && value.cast<py::array>().ndim() == 0) {
    return typed_text(key, value.attr("item")());
  }
  if (py::hasattr(value, "__index__")) {
    const py::int_ whole = py::reinterpret_steal<py::int_>(PyNumber_Index(value.ptr()));
    if (!whole) throw py::error_already_set();
    const long long number = PyLong_AsLongLong(whole.ptr());
    if (!PyErr_Occurred()) return numtext::plain_int(number);
    PyErr_Clear();
    return numtext::plain(py::float_(whole).cast<double>());
  }
  if (py::isinstance<py::float_>(value) || py::hasattr(value, "__float__")) {
    return numtext::plain(py::float_(py::reinterpret_borrow<py::object>(value)).cast<double>());
  }
  refuse_kind(key, value);
}

std::vector<wingdiv::Assignment> typed_assignments(const py::dict& inputs) {
  std::vector<wingdiv::Assignment> typed;
  for (const auto& [name, value] : inputs) {
    const std::string key = name.cast<std::string>();
    if (const std::optional<std::string> text = typed_text(key, value)) typed.push_back({key, *text});
  }
  return typed;
}

ManyArguments many_arguments(const py::dict& inputs, const std::vector<wingdiv::InputKey>& keys) {
  ManyArguments arguments;
  std::vector<std::string> array_keys;
  py::list arrays;
  std::vector<wingdiv::Assignment> named;  // every key given, for the checks of keys
  for (const auto& [name, value] : inputs) {
    const std::string key = name.cast<std::string>();
    if (is_one_value(value)) {
      if (const std::optional<std::string> text = typed_text(key, value)) {
        arguments.fixed.push_back({key, *text});
        named.push_back({key, *text});
      }
      continue;
    }
    array_keys.push_back(key);
    arrays.append(py::module_::import("numpy").attr("asarray")(value));
    named.push_back({key, ""});
  }
  wingdiv::require_known_keys(keys, named);
  if (array_keys.empty()) return arguments;
  const py::module_ numpy = py::module_::import("numpy");
  py::list shapes;
  for (const py::handle& array : arrays) shapes.append(array.attr("shape"));
  const py::tuple shape = numpy.attr("broadcast_shapes")(*shapes);
  for (const py::handle& extent : shape) arguments.shape.push_back(extent.cast<py::ssize_t>());
  arguments.points = 1;
  for (py::ssize_t extent : arguments.shape) arguments.points *= static_cast<std::size_t>(extent);
  for (std::size_t i = 0; i < array_keys.size(); ++i) {
    const py::array broadcast = numpy.attr("broadcast_to")(arrays[i], shape);
    arguments.varying.push_back(point_values(*wingdiv::find_key(keys, array_keys[i]), broadcast));
  }
  return arguments;
}

std::string typed_key(const std::string& field, const std::vector<wingdiv::Assignment>& typed,
                      const std::vector<wingdiv::InputKey>& keys) {
  for (const wingdiv::Assignment& assignment : typed) {
    const wingdiv::InputKey* key = wingdiv::find_key(keys, assignment.key);
    if (key && key->field == field) return assignment.key;
  }
  return field;
}

}  // namespace wingdiv_python
