#include "python/result_mapping.h"

#include <utility>

#include <pybind11/stl.h>

namespace py = pybind11;

namespace wingdiv_python {
namespace {

using wingdiv::Json;

// A node of a calculation's document and the units beside it; the document
// and the units live as long as any node of theirs.
struct DocumentNode {
  std::shared_ptr<const Json> document;
  const Json* node = nullptr;
  std::shared_ptr<const Json> units_root;
  const Json* units = nullptr;  // none where the document has no units here
};

// The values are made from the document when they are read, so a call whose
// result is read in one or two keys converts only those.
struct Result {
  std::optional<DocumentNode> source;
  py::object values;  // a dict, once made (or given)
  py::object units;   // a dict or None, once made (or given)
  std::vector<std::string> warnings;
};

const Json* units_of(const DocumentNode& at, const std::string& key) {
  if (!at.units || !at.units->is_object()) return nullptr;
  const auto found = at.units->find(key);
  return found == at.units->end() ? nullptr : &*found;
}

py::object result_at(const DocumentNode& source);

py::object python_value(const DocumentNode& at) {
  const Json& value = *at.node;
  switch (value.type()) {
    case Json::value_t::null: return py::none();
    case Json::value_t::boolean: return py::bool_(value.get<bool>());
    case Json::value_t::number_integer: return py::int_(value.get<long long>());
    case Json::value_t::number_unsigned: return py::int_(value.get<unsigned long long>());
    case Json::value_t::number_float: return py::float_(value.get<double>());
    case Json::value_t::string: return py::str(value.get_ref<const std::string&>());
    case Json::value_t::object: return result_at(at);
    case Json::value_t::array: {
      // An array of objects shares one set of units, as the document writes them.
      py::tuple items(value.size());
      for (std::size_t i = 0; i < value.size(); ++i)
        items[i] = python_value({at.document, &value[i], at.units_root, at.units});
      return items;
    }
    default: return py::none();
  }
}

py::object result_at(const DocumentNode& source) {
  Result result;
  result.source = source;
  return py::cast(std::move(result));
}

// The units as Python holds them: nested dicts of unit texts.
py::object python_units(const Json* units) {
  if (!units) return py::none();
  if (units->is_object()) {
    py::dict dict;
    for (const auto& [key, value] : units->items()) dict[py::str(key)] = python_units(&value);
    return dict;
  }
  if (units->is_string()) return py::str(units->get_ref<const std::string&>());
  return py::none();
}

// The document's value under `key`, made now; none where it has no such key.
std::optional<py::object> document_value(const DocumentNode& at, const py::handle& key) {
  if (!py::isinstance<py::str>(key)) return std::nullopt;
  const std::string name = key.cast<std::string>();
  const auto found = at.node->find(name);
  if (found == at.node->end()) return std::nullopt;
  return python_value({at.document, &*found, at.units_root, units_of(at, name)});
}

// Every value, made once and kept.
const py::dict& values_of(Result& result) {
  if (!result.values) {
    py::dict values;
    const DocumentNode& at = *result.source;
    for (const auto& [key, value] : at.node->items()) {
      values[py::str(key)] = python_value({at.document, &value, at.units_root, units_of(at, key)});
    }
    result.values = std::move(values);
  }
  return static_cast<const py::dict&>(result.values);
}

std::optional<py::object> value_of(Result& result, const py::handle& key) {
  if (!result.values) return document_value(*result.source, key);
  const py::dict& values = static_cast<const py::dict&>(result.values);
  if (!values.contains(key)) return std::nullopt;
  return py::object(values[key]);
}

// The document as json.loads gives it: objects dicts, arrays lists.
py::object plain_json(const Json& value) {
  switch (value.type()) {
    case Json::value_t::object: {
      py::dict dict;
      for (const auto& [key, item] : value.items()) dict[py::str(key)] = plain_json(item);
      return dict;
    }
    case Json::value_t::array: {
      py::list list;
      for (const Json& item : value) list.append(plain_json(item));
      return list;
    }
    default: return python_value({nullptr, &value, nullptr, nullptr});
  }
}

// Results become dicts, tuples lists: the document as json.loads gives it.
py::object plain(const py::handle& value) {
  if (py::isinstance<Result>(value)) {
    Result& result = value.cast<Result&>();
    if (!result.values) return plain_json(*result.source->node);
    py::dict dict;
    for (const auto& [key, item] : static_cast<const py::dict&>(result.values)) dict[key] = plain(item);
    return dict;
  }
  if (py::isinstance<py::tuple>(value)) {
    py::list list;
    for (const py::handle& item : value) list.append(plain(item));
    return list;
  }
  return py::reinterpret_borrow<py::object>(value);
}

py::object item(Result& result, const py::object& key) {
  if (std::optional<py::object> value = value_of(result, key)) return std::move(*value);
  throw py::key_error(py::repr(key).cast<std::string>());
}

py::object attribute(Result& result, const py::str& name) {
  if (std::optional<py::object> value = value_of(result, name)) return std::move(*value);
  throw py::attribute_error("the result has no key " + py::repr(name).cast<std::string>());
}

bool contains(Result& result, const py::object& key) {
  if (result.values) return static_cast<const py::dict&>(result.values).contains(key);
  return py::isinstance<py::str>(key) && result.source->node->contains(key.cast<std::string>());
}

std::size_t length(const Result& result) {
  return result.values ? py::len(result.values) : result.source->node->size();
}

py::object units(Result& result) {
  if (!result.units) result.units = python_units(result.source->units);
  return result.units;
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
      .def("__len__", &length)
      .def("__iter__", [](Result& r) { return values_of(r).attr("__iter__")(); })
      .def("__contains__", &contains)
      .def("keys", [](Result& r) { return values_of(r).attr("keys")(); })
      .def("values", [](Result& r) { return values_of(r).attr("values")(); })
      .def("items", [](Result& r) { return values_of(r).attr("items")(); })
      .def(
          "get",
          [](Result& r, const py::object& key, const py::object& fallback) {
            return value_of(r, key).value_or(fallback);
          },
          py::arg("key"), py::arg("default") = py::none())
      .def("to_dict", [](const py::object& self) { return plain(self); })
      .def("__eq__",
           [](const py::object& self, const py::object& other) {
             return plain(self).equal(py::isinstance<Result>(other) ? plain(other) : other);
           })
      .def("__repr__",
           [](const py::object& self) { return "Result(" + py::repr(plain(self)).cast<std::string>() + ")"; })
      .def_property_readonly("units", &units)
      .def_property_readonly("warnings", [](const Result& r) { return py::tuple(py::cast(r.warnings)); });
  // __hash__ would be taken from __eq__ otherwise; a mapping is not hashable.
  module.attr("Result").attr("__hash__") = py::none();
  py::module_::import("collections.abc").attr("Mapping").attr("register")(module.attr("Result"));
}

std::shared_ptr<const wingdiv::Json> lasting_units(const wingdiv::Json& units) {
  // No owner: the units outlive every result.
  return std::shared_ptr<const wingdiv::Json>(std::shared_ptr<const wingdiv::Json>(), &units);
}

py::object result_of(wingdiv::Json document, std::shared_ptr<const wingdiv::Json> units,
                     std::vector<std::string> warnings) {
  auto held = std::make_shared<const Json>(std::move(document));
  const Json* units_node = units.get();
  Result result;
  result.source = DocumentNode{held, held.get(), std::move(units), units_node};
  result.warnings = std::move(warnings);
  return py::cast(std::move(result));
}

py::object result_of(py::dict values, py::dict units, const std::vector<std::string>& warnings) {
  Result result{std::nullopt, std::move(values), std::move(units), warnings};
  return py::cast(std::move(result));
}

}  // namespace wingdiv_python
