#include "quellis/solver/galerkin_error.h"

#include <cmath>

namespace quellis {

std::vector<GalerkinErrorRow> galerkin_errors(const std::vector<ConvergenceRow>& rows, const ExactDivergence& exact) {
  std::vector<GalerkinErrorRow> errors;
  for (const ConvergenceRow& row : rows) {
    const bool both = exact.diverges() && std::isfinite(row.V_D);
    errors.push_back({row.M, row.V_D, both ? (row.V_D - exact.V_D) / exact.V_D : NAN});
  }
  return errors;
}

}  // namespace quellis
