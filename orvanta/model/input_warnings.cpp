#include "orvanta/model/input_warnings.h"

#include <array>
#include <optional>
#include <string_view>

#include "common/units/usual_range.h"
#include "orvanta/model/input_fields.h"
#include "orvanta/model/input_units.h"
#include "orvanta/model/naca_geometry.h"

namespace orvanta {
namespace {

// eta > 1 extends the chord line past the tip: the model allows it, a wing has no such section.
void add_beyond_tip(std::vector<units::InputWarning>& warnings, const Inputs& inputs) {
  const double eta = inputs.number("eta");
  if (!(eta > 1.0)) return;
  const double half_span = inputs.number("b") / 2.0;
  const std::string numbers =
      "y_char = " + units::compact_number(eta * half_span) + " m > b/2 = " + units::compact_number(half_span) + " m";
  const std::string subject = "eta = " + units::compact_number(eta);
  warnings.push_back({"eta",
                      subject + " places the characteristic section beyond the tip: " + numbers +
                          " (the chord line is extended past the tip)",
                      subject + " postavlja karakteristični presek izvan vrha krila: " + numbers +
                          " (tetiva je produžena preko vrha)"});
}

void add_naca_thickness(std::vector<units::InputWarning>& warnings, const Inputs& inputs) {
  if (!inputs.has("naca_code")) return;
  const std::string& code = inputs.text("naca_code");
  const double ratio = naca_thickness_ratio(inputs.text("naca_family"), code);
  const units::UsualRange range = units::usual::naca_thickness;
  if (!(ratio < range.low || ratio > range.high)) return;
  warnings.push_back(units::outside_range_warning("naca_code", "naca_code = " + code + ": thickness ratio ",
                                                  "naca_code = " + code + ": relativna debljina ", ratio, range, ""));
}

// A number field of the model with a unit, and its usual range in that
// unit (none for a field without one), found once per model.
struct CheckedField {
  std::string_view key;
  const units::KeyUnit* unit = nullptr;
  std::optional<units::UsualRange> range;
};

std::vector<CheckedField> checked_fields_of(ModelKind kind) {
  std::vector<CheckedField> fields;
  for (const InputField& field : input_fields(kind)) {
    const units::KeyUnit* unit = field.is_text ? nullptr : find_input_unit(field.key);
    if (unit) fields.push_back({field.key, unit, units::usual_range_in_base_unit(*unit)});
  }
  return fields;
}

const std::vector<CheckedField>& checked_fields(ModelKind kind) {
  static const std::array<std::vector<CheckedField>, 4> fields = {
      checked_fields_of(ModelKind::TorsionBox), checked_fields_of(ModelKind::SolidRect),
      checked_fields_of(ModelKind::FullNaca), checked_fields_of(ModelKind::NacaBox)};
  return fields.at(static_cast<std::size_t>(kind));
}

}  // namespace

std::vector<units::InputWarning> section_warnings(ModelKind kind, const Inputs& inputs) {
  std::vector<units::InputWarning> warnings;
  for (const CheckedField& field : checked_fields(kind)) {
    // A value inside its range (or NaN) is let through without making a warning.
    const double value = field.range ? inputs.number(field.key) : 0.0;
    if (field.range && (value < field.range->low || value > field.range->high)) {
      if (auto warning = units::usual_range_warning(*field.unit, value)) warnings.push_back(std::move(*warning));
    }
    if (field.key == "eta") add_beyond_tip(warnings, inputs);
  }
  add_naca_thickness(warnings, inputs);
  return warnings;
}

}  // namespace orvanta
