#include "quellis/solver/parameter_fields.h"

#include <cmath>
#include <map>

#include "common/language/language.h"
#include "common/numtext/numtext.h"
#include "quellis/solver/errors.h"
#include "quellis/solver/plot_speed_limit.h"
#include "quellis/solver/validate.h"

namespace quellis {
namespace {

constexpr std::size_t wing_field_count = 14;

std::vector<ParameterField> make_fields() {
  const WingParameters d;
  return {
      {"L", language::mark("Semi-span L [m]"), numtext::plain(d.L)},
      {"Cr", language::mark("Root chord Cr [m]"), numtext::plain(d.Cr)},
      {"Ct", language::mark("Tip chord Ct [m]"), numtext::plain(d.Ct)},
      {"x_front", language::mark("Front spar x1/c [-]"), numtext::plain(d.x_front)},
      {"x_rear", language::mark("Rear spar x2/c [-]"), numtext::plain(d.x_rear)},
      {"h_rel", language::mark("Box height h/c [-]"), numtext::plain(d.h_rel)},
      {"t", language::mark("Wall thickness t [m]"), numtext::plain(d.t)},
      {"G_GPa", language::mark("G [GPa]"), numtext::plain(d.G_GPa)},
      {"ag", language::mark("Lift gradient ag [1/rad]"), numtext::plain(d.ag)},
      {"e", language::mark("Rel. eccentricity e [-]"), numtext::plain(d.e)},
      {"rho", language::mark("Air density rho [kg/m3]"), numtext::plain(d.rho)},
      {"alpha_deg", language::mark("Alpha [deg]"), numtext::plain(d.alpha_deg)},
      {"Cmac", language::mark("Cmac [-]"), numtext::plain(d.Cmac)},
      {"M", language::mark("Galerkin functions M [1-6]"), numtext::plain_int(d.M)},
      {"V_max", language::mark("V_max [m/s]"), numtext::plain(100.0)},
      {"graphs", language::mark("Graphs [1-16]"), numtext::plain_int(6)},
  };
}

// Entry texts to numbers in field order; the first non-number stops.
std::map<std::string, double, std::less<>> read_numbers(const TextOfKey& text_of_key, std::size_t count) {
  std::map<std::string, double, std::less<>> values;
  for (std::size_t i = 0; i < count; ++i) {
    const std::string& key = parameter_fields()[i].key;
    values[key] = field_number(field_label(key), text_of_key(key));
  }
  return values;
}

int whole_in_range(std::string_view key, double value, int lo, int hi) {
  if (!std::isfinite(value) || value != std::floor(value) || value < lo || value > hi) {
    throw InputError(language::format("Parametar {} mora biti ceo broj od {} do {}.", field_label(key),
                                      numtext::plain_int(lo), numtext::plain_int(hi)),
                     std::string(key));
  }
  return static_cast<int>(value);
}

WingParameters wing_from(const std::map<std::string, double, std::less<>>& values, int M) {
  WingParameters p;
  for (const RealField& field : real_fields()) p.*field.member = values.find(field.name)->second;
  p.M = M;
  return p;
}

}  // namespace

const std::vector<ParameterField>& parameter_fields() {
  static const std::vector<ParameterField> fields = make_fields();
  return fields;
}

std::string label_in(const std::vector<ParameterField>& fields, std::string_view key) {
  for (const ParameterField& field : fields) {
    if (field.key == key) return language::text(field.label);
  }
  return "?";
}

std::string field_label(std::string_view key) { return label_in(parameter_fields(), key); }

double field_number(const std::string& label, const std::string& text, const std::string& key) {
  const auto value = numtext::parse_number(text, /*allow_nonfinite=*/true);
  if (!value) throw InputError(language::format("Vrednost polja {} nije broj: '{}'.", label, text), key);
  return *value;
}

WindowInputs read_window_inputs(const TextOfKey& text_of_key) {
  const auto values = read_numbers(text_of_key, parameter_fields().size());
  const int M = whole_in_range("M", values.at("M"), 1, 6);
  const int graphs = whole_in_range("graphs", values.at("graphs"), 1, 16);
  const double V_max = values.at("V_max");
  if (!std::isfinite(V_max) || !(V_max > 0.0)) {
    throw InputError(language::format("Parametar {} mora biti pozitivan i konacan.", field_label("V_max")));
  }
  WindowInputs inputs{wing_from(values, M), V_max, graphs};
  validate(inputs.wing);
  const double highest = highest_plot_speed(inputs.wing.rho);
  if (!(V_max <= highest)) {
    throw InputError(
        language::format("Parametar {} mora biti izmedju 0 i {}.", field_label("V_max"), numtext::general(highest, 3)));
  }
  return inputs;
}

WingParameters read_parameters(const TextOfKey& text_of_key) {
  const auto values = read_numbers(text_of_key, wing_field_count);
  const WingParameters p = wing_from(values, whole_in_range("M", values.at("M"), 1, 6));
  validate(p);
  return p;
}

}  // namespace quellis
