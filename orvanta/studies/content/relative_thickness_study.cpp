#include "orvanta/studies/content/relative_thickness_study.h"

#include <utility>

#include <fmt/format.h>

#include "orvanta/model/solid_rect_model.h"

namespace orvanta {
namespace {

// The speed's change for hbar + 0.01.
constexpr double hbar_unit_step = 0.01;

}  // namespace

HbarPointFunction solid_rect_hbar_points(Inputs module_inputs) {
  return [inputs = std::move(module_inputs)](double hbar) {
    Inputs varied = inputs;
    varied.set("kh", hbar);
    return study_point(compute_solid_rect(varied));
  };
}

PerturbationInterval hbar_perturbation(double hbar) { return perturbation_interval(hbar, 0.001, hbar_min, hbar_max); }

std::vector<double> hbar_curve_values() {
  std::vector<double> values;
  for (int i = 0; i <= 54; ++i) values.push_back(hbar_min + i * (hbar_max - hbar_min) / 54.0);
  return values;
}

RelativeStudyResult run_relative_study(const HbarPointFunction& point, double hbar) {
  RelativeStudyResult r;
  r.hbar = hbar;
  r.current = point(hbar);
  const PerturbationInterval interval = hbar_perturbation(hbar);
  if (interval.high > interval.low) {
    r.sensitivity = sensitivity(hbar, interval, point(interval.low).V_div_corr, point(interval.high).V_div_corr,
                                r.current.V_div_corr, hbar_unit_step);
  }
  for (double value : hbar_curve_values()) {
    const StudyPoint p = point(value);
    r.curve.push_back({value, p.V_div_corr, p.mass_wing});
  }
  return r;
}

std::string hbar_sensitivity_text(const Sensitivity& s) {
  return fmt::format("S_hbar = {:+.3f}; promena od +0.01 u hbar daje približno {:+.2f}% promene V_D,korr", s.S, s.P);
}

}  // namespace orvanta
