#include "quellis/solver/divergence_report.h"

#include <cmath>

#include <fmt/format.h>

#include "common/language/language.h"
#include "common/numtext/numtext.h"
#include "quellis/solver/errors.h"

namespace quellis {
namespace {

std::string g6(double v) { return numtext::general(v, 6); }

std::vector<std::string> input_lines(const WingParameters& p) {
  return {
      "L = " + g6(p.L) + " m; Cr = " + g6(p.Cr) + " m; Ct = " + g6(p.Ct) + " m",
      "S_full = " + g6(p.S_full()) + " m2; x_front = " + g6(p.x_front) + "; x_rear = " + g6(p.x_rear),
      "G = " + g6(p.G_GPa) + " GPa; t = " + g6(p.t) + " m; k_J = " + numtext::general(p.k_J(), 12),
      "ag = " + numtext::fixed(p.ag, 10) + " rad^-1; e = " + g6(p.e) + "; rho = " + g6(p.rho) + " kg/m3",
      language::format("Galerkin functions: M = {}", numtext::plain_int(p.M)),
  };
}

// Lines are copied in from views: GCC 12 warns falsely (-Warray-bounds) on
// moving a long temporary string into a vector.
void add_line(std::vector<std::string>& lines, std::string_view line) { lines.emplace_back(line); }

// A number beyond the range of double is said in words, never as "nan" or "inf".
std::string exponent_text(double v) {
  return std::isfinite(v) ? numtext::exponent(v, 3) : language::text("not defined (beyond the range of numbers)");
}

std::vector<std::string> result_lines(const DivergenceResult& r) {
  std::vector<std::string> lines;
  const auto add = [&lines](std::string_view line) { add_line(lines, line); };
  if (std::isfinite(r.V_D)) {
    add(language::format("CRITICAL PRESSURE: q_D = {} Pa", numtext::fixed_or_exponent(r.q_D, 6)));
    add(language::format("DIVERGENCE SPEED: V_D = {} m/s", numtext::fixed_or_exponent(r.V_D, 6)));
  } else {
    add(language::text("No positive divergence eigenvalue in the assumed linear model."));
  }
  add(language::text("Eigen residual = ") + exponent_text(r.eigen_residual));
  add("cond(Ks) = " + exponent_text(r.matrices.cond_Ks));
  if (r.matrices.cond_Ks > 1e8) add(language::text("WARNING: polynomial basis is becoming ill-conditioned."));
  return lines;
}

std::string convergence_row_line(const ConvergenceRow& row) {
  const std::string v = std::isfinite(row.V_D) ? numtext::fixed_or_exponent(row.V_D, 9) : language::text("none");
  const std::string change = std::isfinite(row.change) ? numtext::general(row.change, 7) : "---";
  return fmt::format("{:>3} {:>17} {:>17}", numtext::plain_int(row.M), v, change);
}

}  // namespace

std::vector<std::string> divergence_report_lines(const WingParameters& p, const DivergenceResult& result,
                                                 const std::vector<ConvergenceRow>& rows) {
  std::vector<std::string> lines;
  const auto add = [&lines](std::string_view line) { add_line(lines, line); };
  add(language::text("QUELLIS – DIRECT EIGENVALUE SOLUTION"));
  add(std::string(58, '='));
  for (const std::string& line : input_lines(p)) add(line);
  add(std::string(58, '-'));
  for (const std::string& line : result_lines(result)) add(line);
  add("");
  add(language::text("CONVERGENCE (same inputs, no eta/gamma correction):"));
  add(fmt::format("{:>3} {:>17} {:>17}", "M", "V_D [m/s]", language::text("delta [%]")));
  for (const ConvergenceRow& row : rows) add(convergence_row_line(row));
  add("");
  add(language::text("NOTE: alpha and Cmac do not affect V_D in this model."));
  add(language::text("The current run uses ONE half-wing; no Orvanta empirical correction."));
  return lines;
}

std::string calculation_error_line(const std::string& message) {
  return language::text("CALCULATION ERROR: ") + message;
}

DivergenceAnalysis analyse_divergence(const WingParameters& p) {
  DivergenceAnalysis analysis;
  try {
    DivergenceResult result = divergence_speed(p);
    analysis.convergence = convergence_study(p, 6);
    analysis.report_lines = divergence_report_lines(p, result, analysis.convergence);
    analysis.result = std::move(result);
  } catch (const SolverError& error) {
    analysis.error = error.what();
  }
  if (!analysis.ok()) {
    analysis.convergence.clear();
    analysis.report_lines = {calculation_error_line(analysis.error)};
  }
  return analysis;
}

}  // namespace quellis
