#include "tools/wingdiv/galerkin_calculation.h"

#include "common/numtext/numtext.h"
#include "common/units/unit_text.h"
#include "quellis/solver/convergence_study.h"
#include "quellis/solver/divergence_speed.h"
#include "quellis/solver/exact_divergence.h"
#include "quellis/solver/twist_regime.h"
#include "tools/wingdiv/problems.h"
#include "tools/wingdiv/single_quoted.h"
#include "tools/wingdiv/wing_arguments.h"

namespace wingdiv {

double twist_speed_from(const std::string& text) {
  const units::KeyUnit speed{"--twist", units::Dimension::Speed, "m/s"};
  const units::UnitText converted = units::to_base_unit_text(speed, text);
  if (!converted.ok()) throw ValueProblem(converted.error);
  const auto v = numtext::parse_number(converted.text, /*allow_nonfinite=*/true);
  if (!v) throw ValueProblem("--twist: " + single_quoted(text) + " is not a speed");
  return *v;
}

GalerkinOutcome compute_galerkin(const FieldTexts& typed, bool exact, std::optional<double> twist_speed) {
  GalerkinOutcome outcome;
  outcome.parameters = read_wing(typed);
  outcome.result = quellis::divergence_speed(outcome.parameters);
  outcome.convergence = quellis::convergence_study(outcome.parameters);
  if (exact) outcome.exact = quellis::exact_divergence(outcome.parameters);
  if (twist_speed) {
    outcome.twist =
        quellis::twist_at_speed(outcome.parameters, outcome.result.matrices, outcome.result.V_D, *twist_speed);
  }
  return outcome;
}

GalerkinOutcome GalerkinPoints::compute(const std::vector<FieldValue>& replaced) const {
  FieldTexts typed = typed_;
  for (const auto& [field, value] : replaced) {
    const std::string* text = std::get_if<std::string>(&value);
    typed.insert_or_assign(std::string(field), text ? *text : numtext::plain(std::get<double>(value)));
  }
  GalerkinOutcome outcome;
  outcome.parameters = read_wing(typed);
  outcome.result = quellis::divergence_speed(outcome.parameters);
  if (exact_) outcome.exact = quellis::exact_divergence(outcome.parameters);
  return outcome;
}

}  // namespace wingdiv
