#pragma once
// The Bessel cross product behind the tapered-wing torsion eigenproblem.
namespace quellis {

// C(x, y) = J2(x)·Y3(y) − Y2(x)·J3(y), scaled by (π/2)·sqrt(x·y) so that it
// stays of order one however large the arguments (x, y > 0). y_minus_x is
// y − x, passed in exactly: at large arguments the phases of the two factors
// cancel, and only an exact difference keeps the result to full precision.
double scaled_bessel_cross_product(double x, double y, double y_minus_x);

}  // namespace quellis
