#include <iostream>
#include <string>

#include "quellis/solver/errors.h"
#include "tools/wingdiv/calculation_inputs.h"
#include "tools/wingdiv/commands.h"
#include "tools/wingdiv/console.h"
#include "tools/wingdiv/envelope_calculation.h"
#include "tools/wingdiv/envelope_output.h"

namespace wingdiv {
namespace {

std::string envelope_output_of(const Request& request, const quellis::EnvelopeRequest& envelope_request,
                               const quellis::DivergenceEnvelope& envelope) {
  switch (request.format) {
    case OutputFormat::Json: return envelope_json(envelope_request, envelope);
    case OutputFormat::Csv: return envelope_csv(envelope);
    case OutputFormat::Text: break;
  }
  return envelope_text(envelope_request, envelope);
}

}  // namespace

int run_envelope(const Request& request) {
  const CollectedInputs inputs = galerkin_inputs(request, assignments_of(request));
  std::string output;
  try {
    const quellis::EnvelopeRequest read = envelope_request(envelope_options(request), inputs.fields);
    output = envelope_output_of(request, read, quellis::divergence_envelope(read));
  } catch (const quellis::SolverError& error) {
    std::cerr << error.what() << "\n";
    return 1;
  }
  print_warnings(inputs.warnings, request);
  return write_output(output);
}

}  // namespace wingdiv
