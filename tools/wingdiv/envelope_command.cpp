#include <iostream>
#include <optional>
#include <string>

#include "common/units/unit_text.h"
#include "quellis/solver/divergence_envelope.h"
#include "quellis/solver/envelope_fields.h"
#include "quellis/solver/errors.h"
#include "tools/wingdiv/calculation_inputs.h"
#include "tools/wingdiv/commands.h"
#include "tools/wingdiv/console.h"
#include "tools/wingdiv/envelope_output.h"
#include "tools/wingdiv/wing_arguments.h"

namespace wingdiv {
namespace {

// An option's text in the unit of the window's field (m, m/s EAS); the field's
// default where the option is not given.
std::string option_text(const std::optional<std::string>& typed, const char* option, units::Dimension dimension,
                        const char* unit, const char* field) {
  if (!typed) {
    for (const quellis::ParameterField& f : quellis::envelope_fields()) {
      if (f.key == field) return f.default_text;
    }
    return {};
  }
  const units::UnitText converted = units::to_base_unit_text({option, dimension, unit}, *typed);
  if (!converted.ok()) throw ValueProblem(converted.error);
  return converted.text;
}

quellis::EnvelopeRequest envelope_request(const Request& request, const FieldTexts& wing_texts) {
  const std::string h_max = option_text(request.h_max, "--h-max", units::Dimension::Length, "m", "h_max");
  const std::string h_step = option_text(request.h_step, "--h-step", units::Dimension::Length, "m", "h_step");
  const std::string dive = option_text(request.dive_speed, "--dive-speed", units::Dimension::Speed, "m/s", "V_DD");
  return quellis::read_envelope_request(
      read_wing(wing_texts),
      [&](std::string_view key) { return key == "h_max"    ? h_max
                                         : key == "h_step" ? h_step
                                                           : dive; }, request.exact,
      request.incompressible);
}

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
    const quellis::EnvelopeRequest envelope_request_read = envelope_request(request, inputs.fields);
    output = envelope_output_of(request, envelope_request_read, quellis::divergence_envelope(envelope_request_read));
  } catch (const quellis::SolverError& error) {
    std::cerr << error.what() << "\n";
    return 1;
  }
  print_warnings(inputs.warnings, request);
  return write_output(output);
}

}  // namespace wingdiv
