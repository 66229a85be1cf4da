#include <algorithm>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "common/sweep_engine/ordered_stream.h"
#include "common/sweep_engine/point_grid.h"
#include "orvanta/model/input_error.h"
#include "quellis/solver/divergence_speed.h"
#include "quellis/solver/errors.h"
#include "tools/wingdiv/aligned_text.h"
#include "tools/wingdiv/calculation_inputs.h"
#include "tools/wingdiv/commands.h"
#include "tools/wingdiv/galerkin_calculation.h"
#include "tools/wingdiv/section_calculation.h"
#include "tools/wingdiv/streamed_output.h"
#include "tools/wingdiv/sweep_axis.h"
#include "tools/wingdiv/sweep_table.h"
#include "tools/wingdiv/thread_count.h"

namespace wingdiv {
namespace {

// The swept fields of a point with their texts, in the order of the axes.
using SweptTexts = std::vector<FieldValue>;

// The results of one point, in the order of the result columns. Throws the
// model's or the solver's error for a point that fails. Safe to call from
// several threads at once.
using PointCalculation = std::function<std::vector<double>(const SweptTexts&)>;

struct SweepPlan {
  std::vector<InputKey> keys;
  std::vector<OutputColumn> results;
  std::function<CollectedInputs(const std::vector<Assignment>&)> base_inputs;
  std::function<std::vector<std::string>(const FieldTexts&)> warnings;
  // The calculation of the points over these base inputs.
  std::function<PointCalculation(const FieldTexts&)> points;
};

SweepPlan section_plan(const Request& request) {
  const orvanta::ModelKind kind = *orvanta::model_kind_from_cli_name(request.model);
  SweepPlan plan;
  plan.keys = section_keys(kind);
  plan.results = sweep_result_columns(request.command);
  plan.base_inputs = [&request, kind](const std::vector<Assignment>& typed) {
    return section_inputs(request, kind, typed);
  };
  plan.warnings = [kind](const FieldTexts& fields) { return section_warnings(kind, fields); };
  plan.points = [kind](const FieldTexts& base) -> PointCalculation {
    return [points = std::make_shared<const SectionPoints>(kind, base)](const SweptTexts& swept) {
      return std::visit(
          [](const auto& r) {
            return std::vector<double>{r.V_div, r.V_div_corr, r.mass_wing};
          },
          points->compute(swept));
    };
  };
  return plan;
}

SweepPlan galerkin_plan(const Request& request) {
  SweepPlan plan;
  plan.keys = command_keys(request.command);
  plan.results = sweep_result_columns(request.command);
  plan.base_inputs = [&request](const std::vector<Assignment>& typed) { return galerkin_inputs(request, typed); };
  plan.warnings = galerkin_warnings;
  plan.points = [](const FieldTexts& base) -> PointCalculation {
    return [points = std::make_shared<const GalerkinPoints>(base, false)](const SweptTexts& swept) {
      const quellis::DivergenceResult result = points->compute(swept).result;
      return std::vector<double>{result.q_D, result.V_D};
    };
  };
  return plan;
}

struct SplitAssignments {
  std::vector<Assignment> fixed;  // swept keys stand here with their first value, for the checks of keys and units
  std::vector<SweepAxis> axes;
};

SplitAssignments split(const std::vector<Assignment>& assignments, const std::vector<InputKey>& keys) {
  SplitAssignments split;
  for (const Assignment& a : assignments) {
    const InputKey* key = find_key(keys, a.key);
    if (key && is_range(a.value)) {
      split.axes.push_back(SweepAxis::range(*key, a.value));
    } else if (key && is_list(a.value)) {
      split.axes.push_back(SweepAxis::list(*key, a.value));
    } else {
      split.fixed.push_back(a);
      continue;
    }
    split.fixed.push_back({key->key, split.axes.back().value(0)});
  }
  return split;
}

sweep_engine::PointGrid grid_of(const std::vector<SweepAxis>& axes) {
  std::vector<std::size_t> sizes;
  for (const SweepAxis& axis : axes) sizes.push_back(axis.size());
  if (!sweep_engine::point_count(sizes, most_sweep_points)) {
    throw ValueProblem("the swept keys give more than " + std::to_string(most_sweep_points) + " points");
  }
  return sweep_engine::PointGrid(sizes);
}

// The first value of every axis stood in the base inputs' warnings; the
// point of every last value is checked here, so an unusual end is warned
// about too (each warning once).
void add_warnings_about_ends(const SweepPlan& plan, const std::vector<SweepAxis>& axes, FieldTexts inputs,
                             std::vector<std::string>& warnings) {
  for (const SweepAxis& axis : axes) inputs[axis.key.field] = field_text(axis.key, axis.value(axis.size() - 1));
  for (const std::string& warning : plan.warnings(inputs)) {
    if (std::find(warnings.begin(), warnings.end(), warning) == warnings.end()) warnings.push_back(warning);
  }
}

SweepColumns columns_of(const SweepPlan& plan, const std::vector<SweepAxis>& axes) {
  SweepColumns columns;
  for (const SweepAxis& axis : axes) {
    const ColumnKind kind = !axis.key.unit     ? ColumnKind::Text
                            : axis.key.integer ? ColumnKind::Integer
                                               : ColumnKind::Number;
    columns.swept.push_back({axis.key.key, kind, kind == ColumnKind::Text ? "" : axis.key.unit_shown});
  }
  columns.results = plan.results;
  return columns;
}

// A run of consecutive points and what they give.
struct SweepBlock {
  std::size_t first = 0;
  std::size_t count = 0;
  std::string text;                               // CSV or JSON
  std::vector<std::vector<std::string>> records;  // text
  std::size_t failed = 0;
};

// Sweeps of fast points hand over larger blocks.
constexpr std::size_t largest_block = 256;

class Sweep {
 public:
  Sweep(const SweepPlan& plan, std::vector<SweepAxis> axes, const FieldTexts& base, OutputFormat format)
      : plan_(plan),
        axes_(std::move(axes)),
        grid_(grid_of(axes_)),
        calculate_(plan.points(base)),
        format_(format),
        columns_(columns_of(plan, axes_)) {}

  std::size_t points() const { return grid_.size(); }
  const SweepColumns& columns() const { return columns_; }

  bool take(SweepBlock& block) {
    if (next_point_ == grid_.size()) return false;
    block.first = next_point_;
    block.count = std::min(sweep_engine::block_size(blocks_taken_++, largest_block), grid_.size() - next_point_);
    next_point_ += block.count;
    return true;
  }

  void compute(SweepBlock& block) const {
    block.text.clear();
    block.records.clear();
    block.failed = 0;
    SweptTexts swept;
    for (const SweepAxis& axis : axes_) swept.emplace_back(axis.key.field, std::string());
    std::vector<std::size_t> at;
    std::vector<std::size_t> set(axes_.size(), grid_.size());  // the value each field holds now
    SweepRow row;
    row.swept.resize(axes_.size());
    for (std::size_t point = block.first; point < block.first + block.count; ++point) {
      grid_.indices_of(point, at);
      for (std::size_t a = 0; a < axes_.size(); ++a) {
        if (set[a] == at[a]) continue;
        row.swept[a] = axes_[a].value(at[a]);
        swept[a].second = field_text(axes_[a].key, row.swept[a]);
        set[a] = at[a];
      }
      calculate(swept, row);
      if (!row.error.empty()) ++block.failed;
      write(row, point == 0, block);
    }
  }

 private:
  void calculate(const SweptTexts& swept, SweepRow& row) const {
    row.error.clear();
    try {
      row.results = calculate_(swept);
      return;
    } catch (const orvanta::InputError& error) {
      row.error = error.what();
    } catch (const quellis::SolverError& error) {
      row.error = error.what();
    }
    row.results.assign(plan_.results.size(), 0.0);
  }

  void write(const SweepRow& row, bool first, SweepBlock& block) const {
    switch (format_) {
      case OutputFormat::Csv: block.text += sweep_csv_record(row); return;
      case OutputFormat::Json: block.text += sweep_json_row(columns_, row, first); return;
      case OutputFormat::Text: block.records.push_back(sweep_text_record(row)); return;
    }
  }

  const SweepPlan& plan_;
  const std::vector<SweepAxis> axes_;
  const sweep_engine::PointGrid grid_;
  const PointCalculation calculate_;
  const OutputFormat format_;
  const SweepColumns columns_;
  std::size_t next_point_ = 0;
  std::size_t blocks_taken_ = 0;
};

// Writes the rows in their form as the blocks come. Returns the number of
// failed points, or none when the output could not be written.
std::optional<std::size_t> stream(Sweep& sweep, OutputFormat format, unsigned jobs) {
  StreamedOutput out;
  AlignedText text(sweep_text_header(sweep.columns()));
  const JsonArrayFrame frame = format == OutputFormat::Json ? sweep_json_frame(sweep.columns()) : JsonArrayFrame{};
  if (format == OutputFormat::Csv) out.add(sweep_csv_header(sweep.columns()));
  if (format == OutputFormat::Json) out.add(frame.head);
  std::size_t failed = 0;
  const bool whole = sweep_engine::stream_in_order<SweepBlock>(
      jobs, [&](SweepBlock& block) { return sweep.take(block); }, [&](SweepBlock& block) { sweep.compute(block); },
      [&](SweepBlock& block) {
        failed += block.failed;
        if (format != OutputFormat::Text) return out.add(block.text);
        for (std::vector<std::string>& record : block.records) {
          if (!out.add(text.add(std::move(record)))) return false;
        }
        return true;
      },
      [&] { return out.flush(); });
  if (!whole) return std::nullopt;
  if (format == OutputFormat::Json) out.add(frame.tail);
  if (format == OutputFormat::Text) out.add(text.finish());
  if (out.finish() != 0) return std::nullopt;
  return failed;
}

}  // namespace

int run_sweep(const Request& request) {
  const SweepPlan plan = request.command == Command::SweepSection ? section_plan(request) : galerkin_plan(request);
  SplitAssignments assignments = split(assignments_of(request), plan.keys);
  if (assignments.axes.empty()) throw UsageProblem("no KEY=FROM:TO:STEP or KEY=V1,V2,... to sweep");
  CollectedInputs base = plan.base_inputs(assignments.fixed);
  add_warnings_about_ends(plan, assignments.axes, base.fields, base.warnings);
  const unsigned jobs = thread_count(request);
  Sweep sweep(plan, std::move(assignments.axes), base.fields, request.format);
  print_warnings(base.warnings, request);
  const std::optional<std::size_t> failed = stream(sweep, request.format, jobs);
  if (!failed) return 1;
  if (*failed == 0) return 0;
  std::cerr << "wingdiv sweep: " << *failed << " of " << sweep.points() << " points failed\n";
  return 1;
}

}  // namespace wingdiv
