#include "python/result_mapping.h"

#include <utility>

#include <pybind11/stl.h>

namespace py = pybind11;

namespace wingdiv_python {
namespace {

struct Result {
  py::dict values;
  py::object units;  // a dict, or None where the document has none
  py::list warnings;
};

py::object make_result(const wingdiv::Json& document, const wingdiv::Json& units, py::list warnings);

// The units as Python holds them: nested dicts of unit texts.
py::object python_units(const wingdiv::Json& units) {
  if (units.is_object()) {
    py::dict dict;
    for (const auto& [key, value] : units.items()) dict[py::str(key)] = python_units(value);
    return dict;
  }
  if (units.is_string()) return py::str(units.get<std::string>());
  return py::none();
}

py::object python_value(const wingdiv::Json& value, const wingdiv::Json& units) {
  switch (value.type()) {
    case wingdiv::Json::value_t::null: return py::none();
    case wingdiv::Json::value_t::boolean: return py::bool_(value.get<bool>());
    case wingdiv::Json::value_t::number_integer: return py::int_(value.get<long long>());
    case wingdiv::Json::value_t::number_unsigned: return py::int_(value.get<unsigned long long>());
    case wingdiv::Json::value_t::number_float: return py::float_(value.get<double>());
    case wingdiv::Json::value_t::string: return py::str(value.get<std::string>());
    case wingdiv::Json::value_t::object: return make_result(value, units, py::list());
    case wingdiv::Json::value_t::array: {
      // An array of objects shares one set of units, as the document writes them.
      py::tuple items(value.size());
      for (std::size_t i = 0; i < value.size(); ++i) items[i] = python_value(value[i], units);
      return items;
    }
    default: return py::none();
  }
}

py::object make_result(const wingdiv::Json& document, const wingdiv::Json& units, py::list warnings) {
  Result result;
  for (const auto& [key, value] : document.items()) {
    const wingdiv::Json* at = units.is_object() && units.contains(key) ? &units.at(key) : nullptr;
    result.values[py::str(key)] = python_value(value, at ? *at : wingdiv::Json(nullptr));
  }
  result.units = python_units(units);
  result.warnings = std::move(warnings);
  return py::cast(std::move(result));
}

// Results become dicts, tuples lists: the document as json.loads gives it.
py::object plain(const py::handle& value) {
  if (py::isinstance<Result>(value)) {
    py::dict dict;
    for (const auto& [key, item] : value.cast<const Result&>().values) dict[key] = plain(item);
    return dict;
  }
  if (py::isinstance<py::tuple>(value)) {
    py::list list;
    for (const py::handle& item : value) list.append(plain(item));
    return list;
  }
  return py::reinterpret_borrow<py::object>(value);
}

py::object item(const Result& result, const py::str& key) {
  if (!result.values.contains(key)) throw py::key_error(py::repr(key).cast<std::string>());
  return result.values[key];
}

py::object attribute(const Result& result, const py::str& name) {
  if (!result.values.contains(name)) {
    throw py::attribute_error("the result has no key " + py::repr(name).cast<std::string>());
  }
  return result.values[name];
}

}  // namespace

void add_result_class(py::module_& module) {
  py::class_<Result>(module, "Result",
                     R"(The results of one calculation: a read-only mapping with the keys and values of
the calculator's JSON document (without "schema" and "units"), also as attributes
(r.V_div); a nested object is a Result, an array a tuple, null None.
units: the units of the numbers, nested as the keys; warnings: what the calculator
warns about on standard error; to_dict(): the values as json.loads gives them.)")
      .def("__getitem__", &item)
      .def("__getattr__", &attribute)
      .def("__len__", [](const Result& r) { return r.values.size(); })
      .def("__iter__", [](const Result& r) { return r.values.attr("__iter__")(); })
      .def("__contains__", [](const Result& r, const py::object& key) { return r.values.contains(key); })
      .def("keys", [](const Result& r) { return r.values.attr("keys")(); })
      .def("values", [](const Result& r) { return r.values.attr("values")(); })
      .def("items", [](const Result& r) { return r.values.attr("items")(); })
      .def(
          "get",
          [](const Result& r, const py::object& key, const py::object& fallback) {
            return r.values.contains(key) ? py::object(r.values[key]) : fallback;
          },
          py::arg("key"), py::arg("default") = py::none())
      .def("to_dict", [](const py::object& self) { return plain(self); })
      .def("__eq__",
           [](const py::object& self, const py::object& other) {
             return plain(self).equal(py::isinstance<Result>(other) ? plain(other) : other);
           })
      .def("__repr__",
           [](const py::object& self) { return "Result(" + py::repr(plain(self)).cast<std::string>() + ")"; })
      .def_property_readonly("units", [](const Result& r) { return r.units; })
      .def_property_readonly("warnings", [](const Result& r) { return py::tuple(r.warnings); });
  // __hash__ would be taken from __eq__ otherwise; a mapping is not hashable.
  module.attr("Result").attr("__hash__") = py::none();
  py::module_::import("collections.abc").attr("Mapping").attr("register")(module.attr("Result"));
}

py::object result_of(const wingdiv::Json& document, const wingdiv::Json& units,
                     const std::vector<std::string>& warnings) {
  return make_result(document, units, py::cast(warnings));
}

py::object result_of(py::dict values, py::dict units, const std::vector<std::string>& warnings) {
  Result result{std::move(values), std::move(units), py::cast(warnings)};
  return py::cast(std::move(result));
}

}  // namespace wingdiv_python
