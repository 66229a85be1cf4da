#include "orvanta/studies/content/wall_thickness_study.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace orvanta {
namespace {

// The speed's slope per millimetre of wall.
constexpr double per_millimetre = 0.001;

std::vector<WallSensitivity> wall_sensitivities(const WallPointFunction& point, const WallThicknesses& t,
                                                double v_ref) {
  std::vector<WallSensitivity> result;
  for (int wall = 0; wall < 4; ++wall) {
    const double x = t[static_cast<std::size_t>(wall)];
    const PerturbationInterval interval = wall_perturbation(x);
    if (interval.high <= interval.low) continue;
    WallThicknesses low = t;
    WallThicknesses high = t;
    low[static_cast<std::size_t>(wall)] = interval.low;
    high[static_cast<std::size_t>(wall)] = interval.high;
    const double v_low = point(low).V_div_corr;
    const double v_high = point(high).V_div_corr;
    result.push_back({wall, sensitivity(x, interval, v_low, v_high, v_ref, per_millimetre)});
  }
  return result;
}

std::vector<CurvePoint> wall_curve(const WallPointFunction& point, const WallThicknesses& t) {
  std::vector<CurvePoint> curve;
  for (double factor : wall_curve_factors()) {
    WallThicknesses scaled;
    for (std::size_t i = 0; i < t.size(); ++i) scaled[i] = std::clamp(t[i] * factor, wall_min, wall_max);
    const StudyPoint p = point(scaled);
    curve.push_back({mean_thickness(scaled) * 1000.0, p.V_div_corr, p.mass_wing});
  }
  return curve;
}

}  // namespace

PerturbationInterval wall_perturbation(double t) { return perturbation_interval(t, 1e-5, wall_min, wall_max); }

std::vector<double> wall_curve_factors() {
  std::vector<double> factors;
  for (int i = 0; i <= 32; ++i) factors.push_back((40 + 5 * i) / 100.0);
  return factors;
}

WallStudyResult run_wall_study(const WallPointFunction& point, const WallThicknesses& t) {
  WallStudyResult r;
  r.t = t;
  r.current = point(t);
  r.sensitivities = wall_sensitivities(point, t, r.current.V_div_corr);
  r.curve = wall_curve(point, t);
  return r;
}

std::string wall_label(int wall) {
  static const char* const labels[] = {"t1 prednji zid", "t2 gornja oplata", "t3 zadnji zid", "t4 donja oplata"};
  return labels[wall];
}

std::string wall_sensitivity_text(const std::vector<WallSensitivity>& sensitivities) {
  if (sensitivities.empty()) return "Nije moguće izračunati";
  const WallSensitivity* leading = &sensitivities.front();
  for (const WallSensitivity& s : sensitivities) {
    if (std::abs(s.value.S) > std::abs(leading->value.S)) leading = &s;
  }
  std::string all;
  for (const WallSensitivity& s : sensitivities) {
    if (!all.empty()) all += "; ";
    all += fmt::format("{}={:+.3f}", wall_keys[static_cast<std::size_t>(s.wall)], s.value.S);
  }
  return fmt::format("Najviše: {} | S={:+.3f} | {:+.2f}%/mm   ({})", wall_label(leading->wall), leading->value.S,
                     leading->value.P, all);
}

}  // namespace orvanta
