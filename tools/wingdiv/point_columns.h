#pragma once
// Many points of one calculation, each the same inputs with a few keys set to
// the point's own values, computed on the sweep engine into columns of
// numbers: what the Python module's section_many and galerkin_many return.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/sweep_engine/number_buffer.h"
#include "tools/wingdiv/input_keys.h"
#include "tools/wingdiv/typed_inputs.h"

namespace wingdiv {

// The values one key takes at the points: numbers in the key's unit, or
// texts as typed (with or without a unit), one per point.
struct PointValues {
  InputKey key;
  std::vector<double> numbers;
  std::vector<std::string> texts;  // used when `numbers` is empty

  // Point i's value as typed: a number as its shortest text.
  std::string typed(std::size_t point) const;

  // Point i's value for the key's field, as field_text() reads the typed
  // value; a finite number in the field's own unit stands as itself. Throws
  // ValueProblem as field_text() does.
  orvanta::InputValue field_value(std::size_t point) const;
};

// The fields a point sets, each with its value in the field's unit.
using PointFields = std::vector<FieldValue>;

// Computes one point: every one of its result columns' numbers into `row`,
// and returns the warnings about its inputs (empty when there are none).
// Throws the model's or the solver's error for a point that fails. Called
// from several threads at once.
using PointNumbers = std::function<std::vector<std::string>(const PointFields& fields, double* row)>;

struct PointColumns {
  std::size_t points = 0;
  std::size_t columns = 0;
  // Column c of point i at i * columns + c, so that a point writes one run
  // of memory; NaN where the point failed.
  sweep_engine::NumberBuffer numbers;
  std::vector<std::string> errors;    // the point's message; empty where it computed
  std::vector<std::string> warnings;  // the point's warnings one per line; empty where none or failed
};

// Every point on `jobs` threads. A value that does not read (a unit of another
// quantity, a text that is no number, a non-finite number) fails its point
// with the calculator's message, as a calculation that refuses it does.
PointColumns compute_point_columns(std::size_t points, const std::vector<PointValues>& values, std::size_t columns,
                                   const PointNumbers& numbers, unsigned jobs);

}  // namespace wingdiv
