// Divergence speed of the reference wing for M = 1..6: one set of matrices,
// the smaller problems as its leading blocks.
#include <benchmark/benchmark.h>

#include "quellis/solver/convergence_study.h"

namespace {

void convergence_study_reference_wing(benchmark::State& state) {
  const quellis::WingParameters p;
  for (auto _ : state) {
    benchmark::DoNotOptimize(quellis::convergence_study(p, 6));
  }
}
BENCHMARK(convergence_study_reference_wing)->Unit(benchmark::kMicrosecond);

}  // namespace
