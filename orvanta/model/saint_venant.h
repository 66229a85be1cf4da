#pragma once
// Saint-Venant torsion of a solid rectangle: J = a c^3 f with f of the side ratio c/a.

namespace orvanta {

// f = 1/3 - 0.21 ratio (1 - ratio^4/12), ratio = short side / long side.
double saint_venant_factor(double ratio);

}  // namespace orvanta
