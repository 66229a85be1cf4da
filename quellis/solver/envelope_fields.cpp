#include "quellis/solver/envelope_fields.h"

#include "common/language/language.h"
#include "common/numtext/numtext.h"

namespace quellis {
namespace {

bool blank(const std::string& text) { return text.find_first_not_of(" \t") == std::string::npos; }

std::vector<ParameterField> make_fields() {
  const EnvelopeRequest d;
  return {
      {"h_max", language::mark("Highest altitude H [m]"), numtext::plain(d.h_max)},
      {"h_step", language::mark("Altitude step [m]"), numtext::plain(d.h_step)},
      {"V_DD", language::mark("Dive speed V_DD [m/s EAS]"), ""},
  };
}

double number_of(const TextOfKey& text_of_key, std::string_view key) {
  return field_number(envelope_field_label(key), text_of_key(key), std::string(key));
}

}  // namespace

const std::vector<ParameterField>& envelope_fields() {
  static const std::vector<ParameterField> fields = make_fields();
  return fields;
}

std::string envelope_field_label(std::string_view key) { return label_in(envelope_fields(), key); }

EnvelopeRequest read_envelope_request(const WingParameters& wing, const TextOfKey& text_of_key, bool exact,
                                      bool incompressible) {
  EnvelopeRequest request;
  request.wing = wing;
  request.exact = exact;
  request.incompressible = incompressible;
  request.h_max = number_of(text_of_key, "h_max");
  request.h_step = number_of(text_of_key, "h_step");
  if (!blank(text_of_key("V_DD"))) request.dive_speed = number_of(text_of_key, "V_DD");
  check_envelope_inputs(request);
  return request;
}

}  // namespace quellis
