#include "tools/wingdiv/envelope_calculation.h"

#include <optional>

#include "common/units/unit_text.h"
#include "quellis/solver/envelope_fields.h"
#include "tools/wingdiv/problems.h"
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

}  // namespace

EnvelopeOptions envelope_options(const Request& request) {
  return {option_text(request.h_max, "--h-max", units::Dimension::Length, "m", "h_max"),
          option_text(request.h_step, "--h-step", units::Dimension::Length, "m", "h_step"),
          option_text(request.dive_speed, "--dive-speed", units::Dimension::Speed, "m/s", "V_DD"), request.exact,
          request.incompressible};
}

quellis::EnvelopeRequest envelope_request(const EnvelopeOptions& options, const FieldTexts& wing_texts) {
  return quellis::read_envelope_request(
      read_wing(wing_texts),
      [&](std::string_view key) {
        return key == "h_max" ? options.h_max : key == "h_step" ? options.h_step : options.dive_speed;
      },
      options.exact, options.incompressible);
}

}  // namespace wingdiv
