#include <iostream>
#include <string>

#include "orvanta/model/input_error.h"
#include "quellis/solver/errors.h"
#include "tools/wingdiv/calculation_inputs.h"
#include "tools/wingdiv/commands.h"
#include "tools/wingdiv/compare_calculation.h"
#include "tools/wingdiv/compare_output.h"
#include "tools/wingdiv/console.h"

namespace wingdiv {
namespace {

std::string compare_output_of(const Request& request, const comparison::MethodComparison& c) {
  switch (request.format) {
    case OutputFormat::Json: return compare_json(c);
    case OutputFormat::Csv: return compare_csv(c);
    case OutputFormat::Text: break;
  }
  return compare_text(c);
}

}  // namespace

int run_compare(const Request& request) {
  const CollectedInputs inputs = compare_inputs(request, assignments_of(request));
  std::string output;
  try {
    output = compare_output_of(request, compute_comparison(inputs.fields));
  } catch (const quellis::SolverError& error) {
    std::cerr << error.what() << "\n";
    return 1;
  } catch (const orvanta::InputError& error) {
    std::cerr << error.what() << "\n";
    return 1;
  }
  print_warnings(inputs.warnings, request);
  return write_output(output);
}

}  // namespace wingdiv
