#pragma once
// Text, JSON and CSV output of "wingdiv galerkin".
#include <optional>
#include <string>
#include <vector>

#include "quellis/solver/convergence_study.h"
#include "quellis/solver/divergence_speed.h"
#include "quellis/solver/exact_divergence.h"
#include "quellis/solver/twist_regime.h"
#include "quellis/solver/wing_parameters.h"
#include "tools/wingdiv/result_document.h"

namespace wingdiv {

struct GalerkinOutcome {
  quellis::WingParameters parameters;
  quellis::DivergenceResult result;
  std::vector<quellis::ConvergenceRow> convergence;
  std::optional<quellis::TwistAtSpeed> twist;     // with --twist
  std::optional<quellis::ExactDivergence> exact;  // with --exact
};

// The CSV's columns, the same for every wing and option: M, V_D, q_D,
// eigen_residual, cond_Ks, k_J, S_full, exact.V_D, exact.q_D, twist_speed,
// regime, theta_tip.
const std::vector<OutputColumn>& galerkin_columns();

// The results as JSON holds them, and their units.
Json galerkin_document(const GalerkinOutcome& outcome);
Json galerkin_units();

// The divergence report, the exact solution when asked for, then the twist
// table with its regime when a speed was asked for.
std::string galerkin_text(const GalerkinOutcome& outcome);

// Every key always present: null where this run has no value (no divergence,
// no --exact, no --twist); "schema" and "units" added.
std::string galerkin_json(const GalerkinOutcome& outcome);

// The scalars of the JSON as one CSV record under the header of galerkin_columns().
std::string galerkin_csv(const GalerkinOutcome& outcome);

}  // namespace wingdiv
