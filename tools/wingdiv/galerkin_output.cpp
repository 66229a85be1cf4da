#include "tools/wingdiv/galerkin_output.h"

#include <cmath>

#include <fmt/format.h>

#include "common/numtext/numtext.h"
#include "quellis/solver/divergence_report.h"
#include "quellis/solver/exact_report.h"
#include "quellis/solver/galerkin_error.h"
#include "tools/wingdiv/json_numbers.h"

namespace wingdiv {
namespace {

nlohmann::json numbers_or_null(const std::vector<double>& values) {
  nlohmann::json list = nlohmann::json::array();
  for (double v : values) list.push_back(number_or_null(v));
  return list;
}

nlohmann::json convergence_json(const std::vector<quellis::ConvergenceRow>& rows) {
  nlohmann::json list = nlohmann::json::array();
  for (const quellis::ConvergenceRow& row : rows) {
    list.push_back({{"M", row.M}, {"V_D", number_or_null(row.V_D)}, {"change", number_or_null(row.change)}});
  }
  return list;
}

nlohmann::json mode_json(const std::optional<Eigen::VectorXd>& mode) {
  if (!mode) return nullptr;
  return numbers_or_null(std::vector<double>(mode->data(), mode->data() + mode->size()));
}

std::string twist_table(const quellis::TwistAtSpeed& at) {
  std::string text = "\nTWIST AT V = " + numtext::fixed(at.speed, 2) + " m/s\n";
  text += "Regime: " + std::string(quellis::regime_words(at.regime)) + "\n";
  if (at.singular()) return text + std::string(quellis::singular_note) + ": " + at.singular_reason + "\n";
  text += fmt::format("{:>15} {:>18}\n", "y [m]", "theta [deg]");
  text += std::string(35, '-') + "\n";
  for (std::size_t i = 0; i < at.twist.stations.size(); ++i) {
    text +=
        fmt::format("{:>15} {:>18}\n", numtext::fixed(at.twist.stations[i], 6), numtext::fixed(at.twist.twist[i], 8));
  }
  return text;
}

nlohmann::ordered_json exact_json(const quellis::ExactDivergence& exact,
                                  const std::vector<quellis::ConvergenceRow>& rows) {
  nlohmann::json errors = nlohmann::json::array();
  for (const quellis::GalerkinErrorRow& row : quellis::galerkin_errors(rows, exact)) {
    errors.push_back(
        {{"M", row.M}, {"V_D", number_or_null(row.V_D)}, {"relative_error", number_or_null(row.relative_error)}});
  }
  nlohmann::ordered_json out;
  out["V_D"] = number_or_null(exact.V_D);
  out["q_D"] = number_or_null(exact.q_D);
  out["galerkin_error"] = errors;
  return out;
}

std::string exact_text(const quellis::ExactDivergence& exact, const std::vector<quellis::ConvergenceRow>& rows) {
  std::string text = "\n";
  for (const std::string& line : quellis::exact_report_lines(exact, quellis::galerkin_errors(rows, exact))) {
    text += line + "\n";
  }
  return text;
}

void add_twist(Json& out, const std::optional<quellis::TwistAtSpeed>& at) {
  out["twist_speed"] = at ? number_or_null(at->speed) : nullptr;
  out["regime"] = at ? Json(std::string(quellis::regime_key(at->regime))) : Json(nullptr);
  out["theta_tip"] = at ? number_or_null(at->twist.twist.back()) : nullptr;
  out["stations"] = at ? numbers_or_null(at->twist.stations) : nullptr;
  out["twist"] = at ? numbers_or_null(at->twist.twist) : nullptr;
}

}  // namespace

const std::vector<OutputColumn>& galerkin_columns() {
  using enum ColumnKind;
  static const std::vector<OutputColumn> columns = {{"M", Integer, ""},          {"V_D", Number, "m/s"},
                                                    {"q_D", Number, "Pa"},       {"eigen_residual", Number, "-"},
                                                    {"cond_Ks", Number, "-"},    {"k_J", Number, "-"},
                                                    {"S_full", Number, "m2"},    {"exact.V_D", Number, "m/s"},
                                                    {"exact.q_D", Number, "Pa"}, {"twist_speed", Number, "m/s"},
                                                    {"regime", Text, ""},        {"theta_tip", Number, "deg"}};
  return columns;
}

Json galerkin_document(const GalerkinOutcome& outcome) {
  const quellis::WingParameters& p = outcome.parameters;
  Json out;
  out["M"] = p.M;
  out["V_D"] = number_or_null(outcome.result.V_D);
  out["q_D"] = number_or_null(outcome.result.q_D);
  out["mode_coeff"] = mode_json(outcome.result.mode_coeff);
  out["eigen_residual"] = number_or_null(outcome.result.eigen_residual);
  out["cond_Ks"] = number_or_null(outcome.result.matrices.cond_Ks);
  out["k_J"] = number_or_null(p.k_J());
  out["S_full"] = number_or_null(p.S_full());
  out["convergence"] = convergence_json(outcome.convergence);
  out["exact"] = outcome.exact ? Json(exact_json(*outcome.exact, outcome.convergence)) : Json(nullptr);
  add_twist(out, outcome.twist);
  return out;
}

Json galerkin_units() {
  Json units = column_units(galerkin_columns());
  units["mode_coeff"] = "-";
  units["convergence"] = {{"M", "-"}, {"V_D", "m/s"}, {"change", "%"}};
  units["exact"]["galerkin_error"] = {{"M", "-"}, {"V_D", "m/s"}, {"relative_error", "-"}};
  units["stations"] = "m";
  units["twist"] = "deg";
  return units;
}

std::string galerkin_text(const GalerkinOutcome& outcome) {
  std::string text;
  for (const std::string& line :
       quellis::divergence_report_lines(outcome.parameters, outcome.result, outcome.convergence)) {
    text += line + "\n";
  }
  if (outcome.exact) text += exact_text(*outcome.exact, outcome.convergence);
  if (outcome.twist) text += twist_table(*outcome.twist);
  return text;
}

std::string galerkin_json(const GalerkinOutcome& outcome) {
  return json_text(galerkin_document(outcome), galerkin_units());
}

std::string galerkin_csv(const GalerkinOutcome& outcome) {
  return csv_text(galerkin_document(outcome), galerkin_columns());
}

}  // namespace wingdiv
