#pragma once
// Keyword arguments of the Python functions as the calculator's typed keys:
// a number in the key's unit as its shortest text, a text (with a unit) as
// typed; for the *_many functions NumPy arrays broadcast to one shape.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <pybind11/pybind11.h>

#include "orvanta/model/model_kind.h"
#include "tools/wingdiv/input_keys.h"
#include "tools/wingdiv/point_columns.h"
#include "tools/wingdiv/typed_inputs.h"

namespace wingdiv_python {

// The section model of its name. Throws UsageProblem for another name.
orvanta::ModelKind model_kind(const std::string& model);

// The value as the calculator would read it typed; none for None. Throws
// ValueProblem naming the key for a value that is no number or text.
std::optional<std::string> typed_text(const std::string& key, const pybind11::handle& value);

// Every keyword with a value, in order.
std::vector<wingdiv::Assignment> typed_assignments(const pybind11::dict& inputs);

struct ManyArguments {
  std::vector<wingdiv::Assignment> fixed;     // the keys given one value
  std::vector<wingdiv::PointValues> varying;  // the keys given arrays, broadcast and flattened (C order)
  std::vector<pybind11::ssize_t> shape;       // the broadcast shape; () when every key has one value
  std::size_t points = 1;
};

// Scalars and arrays (NumPy arrays, lists) by key. Throws UsageProblem naming
// an unknown key or one given twice, ValueProblem for a value of another
// kind; NumPy's ValueError for shapes that do not broadcast.
ManyArguments many_arguments(const pybind11::dict& inputs, const std::vector<wingdiv::InputKey>& keys);

// The key typed for a field (G for the field G_GPa), else the field itself.
std::string typed_key(const std::string& field, const std::vector<wingdiv::Assignment>& typed,
                      const std::vector<wingdiv::InputKey>& keys);

// Runs the calculation; a refusal naming a field is raised naming the key typed for it.
template <class Calculation>
auto naming_typed_keys(const std::vector<wingdiv::Assignment>& typed, const std::vector<wingdiv::InputKey>& keys,
                       Calculation&& calculation) -> decltype(calculation());

}  // namespace wingdiv_python

#include "python/typed_arguments_impl.h"
