#pragma once
// Torsion box whose skins follow a NACA contour between the spars.
#include "orvanta/model/inputs.h"
#include "orvanta/model/section_results.h"

namespace orvanta {

// Checks in order; raises InputError with the first message that applies.
void validate_naca_box(const Inputs& inputs);

// Validates, then computes; every failure is an InputError.
NacaBoxResults compute_naca_box(const Inputs& inputs);

}  // namespace orvanta

namespace orvanta {

// As compute_naca_box with the cell geometry already built for the inputs' family,
// code and spars (the wall-thickness sweep reuses one geometry).
NacaBoxResults compute_naca_box(const Inputs& inputs, const SegmentGeometry& geom);

}  // namespace orvanta
