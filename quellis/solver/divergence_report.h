#pragma once
// Text of the direct eigenvalue solution with its convergence table.
#include <optional>
#include <string>
#include <vector>

#include "quellis/solver/convergence_study.h"
#include "quellis/solver/divergence_speed.h"
#include "quellis/solver/wing_parameters.h"

namespace quellis {

std::vector<std::string> divergence_report_lines(const WingParameters& p, const DivergenceResult& result,
                                                 const std::vector<ConvergenceRow>& rows);

// The single line that replaces the report when the calculation fails.
std::string calculation_error_line(const std::string& message);

// Divergence (fresh matrices) and convergence for M = 1..6 with the report;
// an InputError or LinAlgError leaves result empty, error set and the report
// as the one calculation-error line.
struct DivergenceAnalysis {
  std::optional<DivergenceResult> result;
  std::vector<ConvergenceRow> convergence;
  std::string error;
  std::vector<std::string> report_lines;

  bool ok() const { return result.has_value(); }
};
DivergenceAnalysis analyse_divergence(const WingParameters& p);

}  // namespace quellis
