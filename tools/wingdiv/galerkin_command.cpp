#include <iostream>
#include <optional>
#include <string>

#include "common/numtext/numtext.h"
#include "common/units/unit_text.h"
#include "quellis/solver/convergence_study.h"
#include "quellis/solver/divergence_speed.h"
#include "quellis/solver/errors.h"
#include "quellis/solver/exact_divergence.h"
#include "quellis/solver/galerkin_case.h"
#include "quellis/solver/twist_regime.h"
#include "tools/wingdiv/calculation_inputs.h"
#include "tools/wingdiv/commands.h"
#include "tools/wingdiv/console.h"
#include "tools/wingdiv/galerkin_output.h"
#include "tools/wingdiv/output_files.h"
#include "tools/wingdiv/single_quoted.h"
#include "tools/wingdiv/wing_arguments.h"

namespace wingdiv {
namespace {

// "--twist 300", "--twist 1080km/h": a speed in m/s. A value it cannot take
// is refused like a key's value; infinities are read for the solver to refuse.
double twist_speed_from(const std::string& text) {
  const units::KeyUnit speed{"--twist", units::Dimension::Speed, "m/s"};
  const units::UnitText converted = units::to_base_unit_text(speed, text);
  if (!converted.ok()) throw ValueProblem(converted.error);
  const auto v = numtext::parse_number(converted.text, /*allow_nonfinite=*/true);
  if (!v) throw ValueProblem("--twist: " + single_quoted(text) + " is not a speed");
  return *v;
}

GalerkinOutcome compute(const FieldTexts& typed, const Request& request, std::optional<double> twist_speed) {
  GalerkinOutcome outcome;
  outcome.parameters = read_wing(typed);
  outcome.result = quellis::divergence_speed(outcome.parameters);
  outcome.convergence = quellis::convergence_study(outcome.parameters);
  if (request.exact) outcome.exact = quellis::exact_divergence(outcome.parameters);
  if (twist_speed) {
    outcome.twist =
        quellis::twist_at_speed(outcome.parameters, outcome.result.matrices, outcome.result.V_D, *twist_speed);
  }
  return outcome;
}

std::string galerkin_output_of(const Request& request, const GalerkinOutcome& outcome) {
  switch (request.format) {
    case OutputFormat::Json: return galerkin_json(outcome);
    case OutputFormat::Csv: return galerkin_csv(outcome);
    case OutputFormat::Text: break;
  }
  return galerkin_text(outcome);
}

}  // namespace

int run_galerkin(const Request& request) {
  const CollectedInputs inputs = galerkin_inputs(request, assignments_of(request));
  const std::optional<double> twist_speed =
      request.twist ? std::optional<double>(twist_speed_from(*request.twist)) : std::nullopt;
  std::string output;
  try {
    output = galerkin_output_of(request, compute(inputs.fields, request, twist_speed));
  } catch (const quellis::SolverError& error) {
    std::cerr << error.what() << "\n";
    return 1;
  }
  if (request.save_case_path) {
    if (const auto failure =
            write_output_files({case_output_file(*request.save_case_path, quellis::galerkin_case(inputs.fields))})) {
      std::cerr << *failure << "\n";
      return 1;
    }
  }
  print_warnings(inputs.warnings, request);
  return write_output(output);
}

}  // namespace wingdiv
