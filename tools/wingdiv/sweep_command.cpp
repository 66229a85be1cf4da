#include <algorithm>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "orvanta/model/input_error.h"
#include "quellis/solver/divergence_speed.h"
#include "quellis/solver/errors.h"
#include "tools/wingdiv/calculation_inputs.h"
#include "tools/wingdiv/commands.h"
#include "tools/wingdiv/console.h"
#include "tools/wingdiv/section_calculation.h"
#include "tools/wingdiv/sweep_range.h"
#include "tools/wingdiv/sweep_table.h"
#include "tools/wingdiv/wing_arguments.h"

namespace wingdiv {
namespace {

// The results of one point, in the order of the result columns. Throws the
// model's or the solver's error for a point that fails.
using PointCalculation = std::function<std::vector<double>(const FieldTexts&)>;

struct SweepPlan {
  std::vector<InputKey> keys;
  std::vector<OutputColumn> results;
  PointCalculation calculate;
  std::function<CollectedInputs(const std::vector<Assignment>&)> base_inputs;
  std::function<std::vector<std::string>(const FieldTexts&)> warnings;
};

SweepPlan section_plan(const Request& request) {
  const orvanta::ModelKind kind = *orvanta::model_kind_from_cli_name(request.model);
  SweepPlan plan;
  plan.keys = section_keys(kind);
  plan.results = sweep_result_columns(request.command);
  plan.calculate = [kind](const FieldTexts& typed) {
    return std::visit(
        [](const auto& r) {
          return std::vector<double>{r.V_div, r.V_div_corr, r.mass_wing};
        },
        compute_section_texts(kind, typed));
  };
  plan.base_inputs = [&request, kind](const std::vector<Assignment>& typed) {
    return section_inputs(request, kind, typed);
  };
  plan.warnings = [kind](const FieldTexts& fields) { return section_warnings(kind, fields); };
  return plan;
}

SweepPlan galerkin_plan(const Request& request) {
  SweepPlan plan;
  plan.keys = command_keys(request.command);
  plan.results = sweep_result_columns(request.command);
  plan.calculate = [](const FieldTexts& typed) {
    const quellis::DivergenceResult result = quellis::divergence_speed(read_wing(typed));
    return std::vector<double>{result.q_D, result.V_D};
  };
  plan.base_inputs = [&request](const std::vector<Assignment>& typed) { return galerkin_inputs(request, typed); };
  plan.warnings = galerkin_warnings;
  return plan;
}

struct SplitAssignments {
  std::vector<Assignment> fixed;  // ranges stand here with their FROM, for the checks of keys and units
  std::vector<std::pair<const InputKey*, std::string>> ranges;
};

SplitAssignments split(const std::vector<Assignment>& assignments, const std::vector<InputKey>& keys) {
  SplitAssignments split;
  for (const Assignment& a : assignments) {
    const InputKey* key = find_key(keys, a.key);
    if (!key || !is_range(a.value)) {
      split.fixed.push_back(a);
      continue;
    }
    split.ranges.emplace_back(key, a.value);
  }
  return split;
}

std::vector<SweepAxis> axes_of(const SplitAssignments& split, std::vector<Assignment>& fixed) {
  std::vector<SweepAxis> axes;
  std::size_t points = 1;
  for (const auto& [key, range] : split.ranges) {
    axes.push_back(sweep_axis(*key, range));
    points *= axes.back().values.size();
    if (points > most_sweep_points) {
      throw ValueProblem("the ranges give more than " + std::to_string(most_sweep_points) + " points");
    }
    fixed.push_back({key->key, axes.back().values.front()});
  }
  return axes;
}

// FROM stood in the base inputs' warnings; the point of every TO is checked
// here, so an unusual end is warned about too (each warning once).
void add_warnings_about_ends(const SweepPlan& plan, const std::vector<SweepAxis>& axes, FieldTexts inputs,
                             std::vector<std::string>& warnings) {
  for (const SweepAxis& axis : axes) inputs[axis.key.field] = field_text(axis.key, axis.values.back());
  for (const std::string& warning : plan.warnings(inputs)) {
    if (std::find(warnings.begin(), warnings.end(), warning) == warnings.end()) warnings.push_back(warning);
  }
}

SweepRow compute_point(const SweepPlan& plan, const std::vector<SweepAxis>& axes, FieldTexts inputs,
                       const std::vector<std::size_t>& at) {
  SweepRow row;
  for (std::size_t a = 0; a < axes.size(); ++a) {
    const std::string& value = axes[a].values[at[a]];
    row.swept.push_back(value);
    inputs[axes[a].key.field] = field_text(axes[a].key, value);
  }
  try {
    row.results = plan.calculate(inputs);
  } catch (const orvanta::InputError& error) {
    row.error = error.what();
  } catch (const quellis::SolverError& error) {
    row.error = error.what();
  }
  if (!row.error.empty()) row.results.assign(plan.results.size(), 0.0);
  return row;
}

// Every combination, the last key changing fastest.
bool next_point(std::vector<std::size_t>& at, const std::vector<SweepAxis>& axes) {
  for (std::size_t a = axes.size(); a-- > 0;) {
    if (++at[a] < axes[a].values.size()) return true;
    at[a] = 0;
  }
  return false;
}

SweepTable sweep(const SweepPlan& plan, const std::vector<SweepAxis>& axes, const FieldTexts& base) {
  SweepTable table;
  for (const SweepAxis& axis : axes) {
    table.swept.push_back(
        {axis.key.key, axis.key.integer ? ColumnKind::Integer : ColumnKind::Number, axis.key.unit_shown});
  }
  table.results = plan.results;
  std::vector<std::size_t> at(axes.size(), 0);
  do {
    table.rows.push_back(compute_point(plan, axes, base, at));
  } while (next_point(at, axes));
  return table;
}

std::string sweep_output_of(const Request& request, const SweepTable& table) {
  switch (request.format) {
    case OutputFormat::Json: return sweep_json(table);
    case OutputFormat::Csv: return sweep_csv(table);
    case OutputFormat::Text: break;
  }
  return sweep_text(table);
}

}  // namespace

int run_sweep(const Request& request) {
  const SweepPlan plan = request.command == Command::SweepSection ? section_plan(request) : galerkin_plan(request);
  SplitAssignments assignments = split(assignments_of(request), plan.keys);
  if (assignments.ranges.empty()) throw UsageProblem("no KEY=FROM:TO:STEP to sweep");
  std::vector<Assignment> fixed = assignments.fixed;
  const std::vector<SweepAxis> axes = axes_of(assignments, fixed);
  CollectedInputs base = plan.base_inputs(fixed);
  add_warnings_about_ends(plan, axes, base.fields, base.warnings);
  const SweepTable table = sweep(plan, axes, base.fields);
  print_warnings(base.warnings, request);
  if (const int written = write_output(sweep_output_of(request, table)); written != 0) return written;
  if (table.failed() == 0) return 0;
  std::cerr << "wingdiv sweep: " << table.failed() << " of " << table.rows.size() << " points failed\n";
  return 1;
}

}  // namespace wingdiv
