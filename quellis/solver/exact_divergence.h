#pragma once
// Exact divergence of the continuous torsion model (no Galerkin truncation).
#include <cmath>

#include "quellis/solver/wing_parameters.h"

namespace quellis {

struct ExactDivergence {
  double q_D = INFINITY;  // [Pa], +inf without divergence
  double V_D = INFINITY;  // [m/s], +inf without divergence

  bool diverges() const { return std::isfinite(V_D); }
};

// Smallest positive q at which (G J θ')' + q·ag·e·c²·θ = 0 with θ(0) = 0 and
// θ'(L) = 0 has a non-zero solution, for J = k_J·t·c³ and the linear chord.
// With z = c(y) the solutions are z⁻¹·Z₂(κ·√z); the two end conditions give
// J₂(κ√Cr)·Y₃(κ√Ct) − Y₂(κ√Cr)·J₃(κ√Ct) = 0, whose first root gives q_D.
// Validates p like the Galerkin model (M is checked but not used); e <= 0
// gives no divergence. Throws InputError.
ExactDivergence exact_divergence(const WingParameters& p);

}  // namespace quellis
