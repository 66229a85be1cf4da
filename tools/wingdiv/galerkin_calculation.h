#pragma once
// The calculation of `wingdiv galerkin` from field texts.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/wingdiv/galerkin_output.h"
#include "tools/wingdiv/typed_inputs.h"

namespace wingdiv {

// "--twist 300", "--twist 1080km/h": a speed in m/s. Throws ValueProblem for
// a value it cannot take; infinities are read for the solver to refuse.
double twist_speed_from(const std::string& text);

// The divergence, the convergence study, with `exact` the exact solution and
// with a twist speed the twist there. Throws quellis::SolverError.
GalerkinOutcome compute_galerkin(const FieldTexts& typed, bool exact, std::optional<double> twist_speed);

// Many wings over the same typed texts that differ in a few fields (the
// points of a sweep): each the divergence compute_galerkin gives for the texts
// with those fields replaced, with `exact` the exact solution; no convergence
// study and no twist.
class GalerkinPoints {
 public:
  GalerkinPoints(FieldTexts typed, bool exact) : typed_(std::move(typed)), exact_(exact) {}

  // Throws quellis::SolverError. Safe to call from several threads at once.
  GalerkinOutcome compute(const std::vector<FieldValue>& replaced) const;

 private:
  FieldTexts typed_;
  bool exact_ = false;
};

}  // namespace wingdiv
