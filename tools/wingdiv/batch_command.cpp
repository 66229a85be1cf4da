#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "common/csv/csv_record.h"
#include "common/sweep_engine/ordered_stream.h"
#include "orvanta/model/input_error.h"
#include "quellis/solver/divergence_envelope.h"
#include "quellis/solver/envelope_table.h"
#include "quellis/solver/errors.h"
#include "tools/wingdiv/calculation_inputs.h"
#include "tools/wingdiv/case_keys.h"
#include "tools/wingdiv/commands.h"
#include "tools/wingdiv/compare_calculation.h"
#include "tools/wingdiv/compare_output.h"
#include "tools/wingdiv/console.h"
#include "tools/wingdiv/envelope_calculation.h"
#include "tools/wingdiv/envelope_output.h"
#include "tools/wingdiv/galerkin_calculation.h"
#include "tools/wingdiv/galerkin_output.h"
#include "tools/wingdiv/input_lines.h"
#include "tools/wingdiv/section_calculation.h"
#include "tools/wingdiv/section_output.h"
#include "tools/wingdiv/streamed_output.h"
#include "tools/wingdiv/thread_count.h"

namespace wingdiv {
namespace {

using Records = std::vector<std::vector<std::string>>;

// What one case gives, in the form asked for.
struct CaseOutcome {
  Json results;     // JSON: as the command's document holds them
  Records records;  // CSV: the command's records (the envelope's: one per altitude)
};

struct BatchPlan {
  std::vector<InputKey> keys;
  std::vector<std::string> header;  // of the command's CSV
  bool line_column = false;         // many records per case, each led by the case's line
  Json units;
  // A case's inputs from its keys (over the case file) with their warnings.
  std::function<CollectedInputs(const std::vector<Assignment>&)> inputs;
  // Throws the model's or the solver's error.
  std::function<CaseOutcome(const FieldTexts&, OutputFormat)> compute;
};

CaseOutcome outcome_of(Json results, OutputFormat format, const std::vector<OutputColumn>& columns) {
  CaseOutcome outcome;
  if (format == OutputFormat::Csv) outcome.records.push_back(csv_values(results, columns));
  outcome.results = std::move(results);
  return outcome;
}

BatchPlan section_plan(const Request& request) {
  const orvanta::ModelKind kind = *orvanta::model_kind_from_cli_name(request.model);
  const std::optional<CaseSource> case_source = section_case_of(request, kind);
  return {section_keys(kind),
          csv_header(section_columns(kind)),
          false,
          section_units(kind),
          [&request, kind, case_source](const std::vector<Assignment>& typed) {
            return section_inputs(request, kind, case_source, typed);
          },
          [kind](const FieldTexts& fields, OutputFormat format) {
            return outcome_of(section_document(compute_section_texts(kind, fields)), format, section_columns(kind));
          }};
}

BatchPlan galerkin_plan(const Request& request) {
  const std::optional<CaseSource> case_source = galerkin_case_of(request);
  const std::optional<double> twist_speed =
      request.twist ? std::optional<double>(twist_speed_from(*request.twist)) : std::nullopt;
  return {command_keys(request.command),
          csv_header(galerkin_columns()),
          false,
          galerkin_units(),
          [&request, case_source](const std::vector<Assignment>& typed) {
            return galerkin_inputs(request, case_source, typed);
          },
          [exact = request.exact, twist_speed](const FieldTexts& fields, OutputFormat format) {
            return outcome_of(galerkin_document(compute_galerkin(fields, exact, twist_speed)), format,
                              galerkin_columns());
          }};
}

BatchPlan compare_plan(const Request& request) {
  const std::optional<CaseSource> case_source = galerkin_case_of(request);
  return {command_keys(request.command),
          csv_header(compare_columns()),
          false,
          column_units(compare_columns()),
          [&request, case_source](const std::vector<Assignment>& typed) {
            return compare_inputs(request, case_source, typed);
          },
          [](const FieldTexts& fields, OutputFormat format) {
            return outcome_of(comparison_document(compute_comparison(fields)), format, compare_columns());
          }};
}

Records envelope_records(const quellis::DivergenceEnvelope& envelope) {
  Records records;
  for (const quellis::EnvelopeRow& row : envelope.rows) {
    std::vector<std::string> cells;
    for (const quellis::EnvelopeValue& value : quellis::envelope_values(row)) {
      cells.push_back(quellis::envelope_cell_text(value));
    }
    records.push_back(std::move(cells));
  }
  return records;
}

BatchPlan envelope_plan(const Request& request) {
  const std::optional<CaseSource> case_source = galerkin_case_of(request);
  std::vector<std::string> header;
  for (const quellis::EnvelopeColumn& column : quellis::envelope_columns()) header.push_back(column.header());
  return {command_keys(request.command),
          header,
          true,
          envelope_units(),
          [&request, case_source](const std::vector<Assignment>& typed) {
            return galerkin_inputs(request, case_source, typed);
          },
          [options = envelope_options(request)](const FieldTexts& fields, OutputFormat format) {
            const quellis::EnvelopeRequest read = envelope_request(options, fields);
            const quellis::DivergenceEnvelope envelope = quellis::divergence_envelope(read);
            CaseOutcome outcome;
            if (format == OutputFormat::Csv) outcome.records = envelope_records(envelope);
            if (format == OutputFormat::Json) outcome.results = envelope_document(read, envelope);
            return outcome;
          }};
}

BatchPlan plan_of(const Request& request) {
  switch (request.command) {
    case Command::BatchGalerkin: return galerkin_plan(request);
    case Command::BatchCompare: return compare_plan(request);
    case Command::BatchEnvelope: return envelope_plan(request);
    default: return section_plan(request);
  }
}

// The results of a case that failed: every key of the command's document,
// null. They are those of the defaults, so an option of the command line that
// the calculation refuses (--twist -1) is refused here, before any case.
Json failed_results(const BatchPlan& plan) {
  CaseOutcome shape;
  try {
    shape = plan.compute({}, OutputFormat::Json);
  } catch (const orvanta::InputError& error) {
    throw ValueProblem(error.what());
  } catch (const quellis::SolverError& error) {
    // The defaults compute: what fails here is an option of the command line.
    throw ValueProblem(error.what());
  }
  for (auto& [key, value] : shape.results.items()) value = nullptr;
  return shape.results;
}

// Lines taken together and what their cases give.
struct BatchBlock {
  std::vector<InputLine> lines;
  std::string text;
  std::vector<std::string> warnings;  // for standard error, in order
  std::size_t cases = 0;
  std::size_t failed = 0;
};

// Cases are slow enough to be handed over a few at a time.
constexpr std::size_t largest_block = 64;

// The input up to its first case: the form of the cases, the keys of a CSV
// header, the first JSON line.
struct OpenedInput {
  CaseFormat format = CaseFormat::Csv;
  std::vector<std::string> header;
  std::optional<InputLine> first_case;
};

// None for an input without any case.
std::optional<OpenedInput> open_input(InputLines& lines, const std::vector<InputKey>& keys) {
  std::optional<InputLine> first;
  while ((first = lines.next(true)) && !first->too_long && is_blank(first->text)) {
  }
  if (!first) return std::nullopt;
  if (first->too_long) throw ValueProblem(lines.name() + ", line " + std::to_string(first->number) + ": too long");
  OpenedInput opened;
  opened.format = case_format_of(first->text);
  if (opened.format == CaseFormat::Csv) {
    opened.header = csv_case_header(first->text, keys, lines.name());
  } else {
    opened.first_case = std::move(first);
  }
  return opened;
}

std::string csv_header_of(const BatchPlan& plan) {
  std::vector<std::string> names = plan.header;
  if (plan.line_column) names.insert(names.begin(), "line");
  names.push_back("error");
  return csv::csv_record(names);
}

class Batch {
 public:
  Batch(const BatchPlan& plan, std::vector<Assignment> every_case, Json failed_results, InputLines& lines,
        OpenedInput opened, OutputFormat format, bool quiet)
      : plan_(plan),
        every_case_(std::move(every_case)),
        lines_(lines),
        input_format_(opened.format),
        header_(std::move(opened.header)),
        pending_(std::move(opened.first_case)),
        format_(format),
        quiet_(quiet),
        failed_results_(std::move(failed_results)) {}

  bool take(BatchBlock& block) {
    block.lines.clear();
    const std::size_t most = sweep_engine::block_size(blocks_taken_++, largest_block);
    while (block.lines.size() < most) {
      std::optional<InputLine> line;
      if (pending_) {
        line = std::move(pending_);
        pending_.reset();
      } else {
        // Only the first line of a block is waited for: a case that has come is computed at once.
        line = lines_.next(block.lines.empty());
      }
      if (!line) break;
      if (!line->too_long && is_blank(line->text)) continue;
      block.lines.push_back(std::move(*line));
    }
    return !block.lines.empty();
  }

  void compute(BatchBlock& block) const {
    block.text.clear();
    block.warnings.clear();
    block.cases = block.lines.size();
    block.failed = 0;
    for (const InputLine& line : block.lines) {
      if (!run_case(line, block)) ++block.failed;
    }
  }

 private:
  bool run_case(const InputLine& line, BatchBlock& block) const {
    std::string error;
    try {
      if (line.too_long) {
        throw ValueProblem("the line is longer than " + std::to_string(InputLines::most_line_bytes) + " bytes");
      }
      const CollectedInputs inputs =
          plan_.inputs(keys_over(every_case_, case_keys(line.text, input_format_, header_), plan_.keys));
      write(line, plan_.compute(inputs.fields, format_), "", block);
      if (!quiet_) {
        for (const std::string& warning : inputs.warnings) {
          block.warnings.push_back("wingdiv: line " + std::to_string(line.number) + ": warning: " + warning);
        }
      }
      return true;
    } catch (const UsageProblem& problem) {
      error = problem.what();
    } catch (const ValueProblem& problem) {
      error = problem.what();
    } catch (const orvanta::InputError& problem) {
      error = problem.what();
    } catch (const quellis::SolverError& problem) {
      error = problem.what();
    }
    CaseOutcome failed;
    failed.results = failed_results_;
    write(line, failed, error, block);
    return false;
  }

  void write(const InputLine& line, const CaseOutcome& outcome, const std::string& error, BatchBlock& block) const {
    if (format_ == OutputFormat::Json) {
      block.text += json_line(outcome.results, error.empty() ? Json(nullptr) : Json(error), plan_.units);
      return;
    }
    Records records = outcome.records;
    // A case without a record still has its line: the failed one, an envelope without divergence.
    if (records.empty()) records.emplace_back(plan_.header.size());
    for (std::vector<std::string>& record : records) {
      if (plan_.line_column) record.insert(record.begin(), std::to_string(line.number));
      record.push_back(error);
      block.text += csv::csv_record(record);
    }
  }

  const BatchPlan& plan_;
  const std::vector<Assignment> every_case_;
  InputLines& lines_;
  const CaseFormat input_format_;
  const std::vector<std::string> header_;
  std::optional<InputLine> pending_;
  const OutputFormat format_;
  const bool quiet_;
  const Json failed_results_;
  std::size_t blocks_taken_ = 0;
};

struct BatchCount {
  std::size_t cases = 0;
  std::size_t failed = 0;
};

// Writes the results as the blocks come; none when the output could not be written.
std::optional<BatchCount> stream(Batch& batch, unsigned jobs) {
  StreamedOutput out;
  BatchCount count;
  const bool whole = sweep_engine::stream_in_order<BatchBlock>(
      jobs, [&](BatchBlock& block) { return batch.take(block); }, [&](BatchBlock& block) { batch.compute(block); },
      [&](BatchBlock& block) {
        count.cases += block.cases;
        count.failed += block.failed;
        // A warning goes out with the results before it.
        if (!block.warnings.empty() && !out.flush()) return false;
        for (const std::string& warning : block.warnings) std::cerr << warning << "\n";
        return out.add(block.text);
      },
      [&] { return out.flush(); });
  if (!whole || out.finish() != 0) return std::nullopt;
  return count;
}

// --class is the key aircraft_class typed for every case, which a case may override.
std::vector<Assignment> keys_for_every_case(const Request& request) {
  std::vector<Assignment> keys = assignments_of(request);
  if (request.aircraft_class) keys.push_back({"aircraft_class", *request.aircraft_class});
  return keys;
}

}  // namespace

int run_batch(const Request& typed_request) {
  if (typed_request.case_path == "-" && !typed_request.input_path) {
    throw UsageProblem("--case - and the cases would both be standard input; give the cases with --input FILE");
  }
  const std::vector<Assignment> every_case = keys_for_every_case(typed_request);
  Request request = typed_request;
  request.aircraft_class.reset();
  const BatchPlan plan = plan_of(request);
  plan.inputs(every_case);  // the keys of the command line and the case file, checked before any case
  Json failed = failed_results(plan);
  const unsigned jobs = thread_count(request);
  InputLines lines(request.input_path);
  std::optional<OpenedInput> opened = open_input(lines, plan.keys);
  if (!opened) return request.format == OutputFormat::Csv ? write_output(csv_header_of(plan)) : 0;
  OutputFormat format = request.format;
  if (format == OutputFormat::Text) format = opened->format == CaseFormat::Csv ? OutputFormat::Csv : OutputFormat::Json;
  Batch batch(plan, every_case, std::move(failed), lines, std::move(*opened), format, request.quiet);
  if (format == OutputFormat::Csv && write_output(csv_header_of(plan)) != 0) return 1;
  const std::optional<BatchCount> count = stream(batch, jobs);
  if (!count) return 1;
  if (count->failed == 0) return 0;
  std::cerr << "wingdiv batch: " << count->failed << " of " << count->cases << " cases failed\n";
  return 1;
}

}  // namespace wingdiv
