/*
 * Computes sweep points on several threads into one row-major table of doubles, with one row of
 * `columns` numbers per point and an error and warnings for each point. stream_in_order takes
 * blocks of points from take and runs compute on them. Block sizes come from block_size and are
 * capped at 1024 points. A point that throws ValueProblem, InputError or SolverError gets NaN in
 * every column and the exception's message; any other exception is not caught here.
 */
#include "tools/wingdiv/point_columns.h"

#include <algorithm>
#include <cmath>

#include "common/numtext/numtext.h"
#include "common/sweep_engine/ordered_stream.h"
#include "orvanta/model/input_error.h"
#include "quellis/solver/errors.h"
#include "tools/wingdiv/problems.h"
#include "tools/wingdiv/typed_inputs.h"

namespace wingdiv {
namespace {

// Points are quick, so blocks grow large before threads hand them over.
constexpr std::size_t largest_block = 1024;

struct PointBlock {
  std::size_t first = 0;
  std::size_t count = 0;
};

class PointRun {
 public:
  PointRun(std::size_t points, const std::vector<PointValues>& values, std::size_t columns, const PointNumbers& numbers)
      : values_(values), numbers_(numbers) {
    out_.points = points;
    out_.columns = columns;
    // Not filled here: each thread first touches the memory of its own points.
    out_.numbers = sweep_engine::number_buffer(points * columns);
    out_.errors.resize(points);
    out_.warnings.resize(points);
  }

  bool take(PointBlock& block) {
    if (next_ == out_.points) return false;
    block.first = next_;
    // The block is cut to the points still left: with 10 left and a size of 1024, count is 10.
    block.count = std::min(sweep_engine::block_size(blocks_taken_++, largest_block), out_.points - next_);
    next_ += block.count;
    return true;
  }

  // Each block writes only its own points, so blocks compute side by side.
  void compute(const PointBlock& block) {
    // One entry per swept value, built once per block and overwritten for each point.
    PointFields fields;
    for (const PointValues& value : values_) fields.emplace_back(value.key.field, orvanta::InputValue());
    for (std::size_t point = block.first; point < block.first + block.count; ++point) {
      // Point p's row starts at p * columns: with 3 columns, point 2 starts at offset 6.
      double* const row = out_.numbers.get() + point * out_.columns;
      out_.errors[point] = compute_point(point, fields, row, out_.warnings[point]);
      // A failed point has every column set to NaN, so no partial numbers remain in its row.
      if (!out_.errors[point].empty()) std::fill(row, row + out_.columns, std::nan(""));
    }
  }

  PointColumns finish() { return std::move(out_); }

 private:
  // The point's message; empty when it computed.
  std::string compute_point(std::size_t point, PointFields& fields, double* row, std::string& warning_lines) const {
    try {
      for (std::size_t v = 0; v < values_.size(); ++v) {
        fields[v].second = values_[v].field_value(point);
      }
      for (const std::string& warning : numbers_(fields, row)) {
        // A point's warnings are joined with line breaks in a single string.
        warning_lines += (warning_lines.empty() ? "" : "\n") + warning;
      }
      return {};
    } catch (const ValueProblem& problem) {
      return problem.what();
    } catch (const orvanta::InputError& failure) {
      return failure.what();
    } catch (const quellis::SolverError& failure) {
      return failure.what();
    }
  }

  const std::vector<PointValues>& values_;
  const PointNumbers& numbers_;
  PointColumns out_;
  std::size_t next_ = 0;
  std::size_t blocks_taken_ = 0;
};

}  // namespace

std::string PointValues::typed(std::size_t point) const {
  // An empty numbers vector means the swept values were given as texts.
  return numbers.empty() ? texts[point] : numtext::plain(numbers[point]);
}

orvanta::InputValue PointValues::field_value(std::size_t point) const {
  // A finite number is passed on as it is only when its key reads bare numbers in the field's own
  // unit. Any other value, such as G in Pa setting G_GPa, a non-finite number or a text, goes
  // through field_text as typed.
  const bool in_field_unit = key.unit && key.field_unit == key.unit->base_unit;
  if (!numbers.empty() && in_field_unit && std::isfinite(numbers[point])) return numbers[point];
  return field_text(key, typed(point));
}

PointColumns compute_point_columns(std::size_t points, const std::vector<PointValues>& values, std::size_t columns,
                                   const PointNumbers& numbers, unsigned jobs) {
  PointRun run(points, values, columns, numbers);
  // The third callback accepts every block.
  sweep_engine::stream_in_order<PointBlock>(
      jobs, [&run](PointBlock& block) { return run.take(block); }, [&run](PointBlock& block) { run.compute(block); },
      [](PointBlock&) { return true; });
  return run.finish();
}

}  // namespace wingdiv
