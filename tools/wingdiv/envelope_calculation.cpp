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
std::string option_text(const std::optional<std::string>& typed, const std::string& option, units::Dimension dimension,
                        const char* unit, const char* field) {
  if (!typed) {
    for (const quellis::ParameterField& f : quellis::envelope_fields()) {
      if (f.key == field) return f.default_text;
    }
    return {};
  }
  const units::UnitText converted = units::to_base_unit_text({option, dimension, unit}, *typed);
  if (!converted.ok()) throw ValueProblem(converted.error, field);
  return converted.text;
}

}  // namespace

EnvelopeOptions envelope_options(const Request& request, const EnvelopeOptionNames& names) {
  return {option_text(request.h_max, names.h_max, units::Dimension::Length, "m", "h_max"),
          option_text(request.h_step, names.h_step, units::Dimension::Length, "m", "h_step"),
          option_text(request.dive_speed, names.dive_speed, units::Dimension::Speed, "m/s", "V_DD"), request.exact,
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
