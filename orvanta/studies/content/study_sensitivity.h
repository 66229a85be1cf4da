#pragma once
// Sensitivity of the corrected divergence speed to one swept quantity, from a
// central difference over a small interval around its current value.
namespace orvanta {

struct PerturbationInterval {
  double low;
  double high;
};

// x -/+ max(min_step, 5 % of x), cut to [lower, upper].
PerturbationInterval perturbation_interval(double x, double min_step, double lower, double upper);

struct Sensitivity {
  double S;  // normalised: (dV/dx) * x / V
  double P;  // percent change of V for an increase of x by `unit_step`
};

// From the corrected speeds at the interval's ends; v_ref is the speed at x
// (kept above 1e-12 so a zero speed gives no infinity).
Sensitivity sensitivity(double x, PerturbationInterval interval, double v_low, double v_high, double v_ref,
                        double unit_step);

}  // namespace orvanta
