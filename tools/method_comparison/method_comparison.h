#pragma once
// One wing through the characteristic-section estimate, the Galerkin solution
// and the exact solution of the continuous model.
#include <string>

#include "orvanta/model/section_results.h"
#include "quellis/solver/divergence_speed.h"
#include "quellis/solver/exact_divergence.h"
#include "quellis/solver/wing_parameters.h"

namespace comparison {

struct MethodComparison {
  quellis::WingParameters wing;
  orvanta::TorsionBoxResults section;  // V_div (raw) and V_div_corr (class-corrected)
  quellis::DivergenceResult galerkin;  // with wing.M functions
  quellis::ExactDivergence exact;

  // Speeds over the exact V_D; NaN where a speed is not finite.
  double raw_to_exact() const;
  double corrected_to_exact() const;
  double galerkin_to_exact() const;
  // What raw_to_exact would be for an untapered wing: sqrt(2 / (π² η)). The
  // estimate sets the surface of both halves (a factor 2 in V²) against the
  // stiffness of one half from the root to η·L (1/η against π²/4 of the
  // continuous quarter wave).
  double untapered_raw_to_exact() const;
};

// Validates the wing (Galerkin rules) before the torsion box reads its texts
// (Orvanta rules). Throws quellis::SolverError or orvanta::InputError.
MethodComparison compare_methods(const quellis::WingParameters& wing, const std::string& eta_text,
                                 const std::string& aircraft_class);

}  // namespace comparison
