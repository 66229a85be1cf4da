#include "orvanta/studies/content/study_sensitivity.h"

#include <algorithm>

namespace orvanta {

PerturbationInterval perturbation_interval(double x, double min_step, double lower, double upper) {
  const double step = std::max(min_step, 0.05 * x);
  return {std::max(lower, x - step), std::min(upper, x + step)};
}

Sensitivity sensitivity(double x, PerturbationInterval interval, double v_low, double v_high, double v_ref,
                        double unit_step) {
  const double slope = (v_high - v_low) / (interval.high - interval.low);
  const double reference = std::max(v_ref, 1e-12);
  return {slope * x / reference, 100.0 * slope * unit_step / reference};
}

}  // namespace orvanta
