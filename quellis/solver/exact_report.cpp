#include "quellis/solver/exact_report.h"

#include <cmath>

#include <fmt/format.h>

#include "common/language/language.h"
#include "common/numtext/numtext.h"

namespace quellis {
namespace {

std::string error_row_line(const GalerkinErrorRow& row) {
  const std::string v = std::isfinite(row.V_D) ? numtext::fixed(row.V_D, 9) : language::text("none");
  const std::string error = std::isfinite(row.relative_error) ? numtext::exponent(row.relative_error, 3) : "---";
  return fmt::format("{:>3} {:>17} {:>17}", numtext::plain_int(row.M), v, error);
}

}  // namespace

std::vector<std::string> exact_report_lines(const ExactDivergence& exact, const std::vector<GalerkinErrorRow>& errors) {
  std::vector<std::string> lines{language::text("EXACT SOLUTION (continuous model, Bessel functions J2, Y2, J3, Y3):")};
  if (exact.diverges()) {
    lines.push_back(language::format("CRITICAL PRESSURE: q_D = {} Pa", numtext::fixed(exact.q_D, 6)));
    lines.push_back(language::format("DIVERGENCE SPEED: V_D = {} m/s", numtext::fixed(exact.V_D, 6)));
  } else {
    lines.push_back(language::text("No positive divergence pressure in the continuous model."));
  }
  lines.push_back("");
  lines.push_back(language::text("GALERKIN AGAINST EXACT: (V_D(M) - V_D) / V_D"));
  lines.push_back(fmt::format("{:>3} {:>17} {:>17}", "M", "V_D(M) [m/s]", language::text("rel. error")));
  for (const GalerkinErrorRow& row : errors) lines.push_back(error_row_line(row));
  return lines;
}

}  // namespace quellis
