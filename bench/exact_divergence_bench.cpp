// Exact divergence of the continuous model: scan for the first root of the
// Bessel condition and bisection to adjacent doubles.
#include <benchmark/benchmark.h>

#include "quellis/solver/exact_divergence.h"

namespace {

quellis::WingParameters wing_with_tip_chord(double Ct) {
  quellis::WingParameters p;
  p.Ct = Ct;
  return p;
}

void exact_divergence_wing(benchmark::State& state, double Ct) {
  const quellis::WingParameters p = wing_with_tip_chord(Ct);
  for (auto _ : state) {
    benchmark::DoNotOptimize(quellis::exact_divergence(p));
  }
}
BENCHMARK_CAPTURE(exact_divergence_wing, reference, 0.5)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(exact_divergence_wing, taper_0_12, 0.096)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(exact_divergence_wing, reverse_taper, 1.28)->Unit(benchmark::kMicrosecond);
// Bessel arguments near 3e4: the large-argument form.
BENCHMARK_CAPTURE(exact_divergence_wing, nearly_untapered, 0.8 * (1.0 - 1e-4))->Unit(benchmark::kMicrosecond);

}  // namespace
