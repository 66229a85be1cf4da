#include <iostream>
#include <optional>
#include <string>

#include "quellis/solver/errors.h"
#include "quellis/solver/galerkin_case.h"
#include "tools/wingdiv/calculation_inputs.h"
#include "tools/wingdiv/commands.h"
#include "tools/wingdiv/console.h"
#include "tools/wingdiv/galerkin_calculation.h"
#include "tools/wingdiv/galerkin_output.h"
#include "tools/wingdiv/output_files.h"

namespace wingdiv {
namespace {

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
    output = galerkin_output_of(request, compute_galerkin(inputs.fields, request.exact, twist_speed));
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
