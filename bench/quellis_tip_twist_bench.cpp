// The tip-twist curve of the divergence window: about a thousand condition
// checks and small solves in one event handler.
#include <benchmark/benchmark.h>

#include "quellis/solver/galerkin_matrices.h"
#include "quellis/solver/tip_twist_curve.h"

namespace {

void run_curve(benchmark::State& state, quellis::WingParameters p, double V_max) {
  const quellis::GalerkinMatrices m = quellis::galerkin_matrices(p);
  for (auto _ : state) {
    quellis::TipTwistCurve curve = quellis::tip_twist_curve(p, m, V_max);
    benchmark::DoNotOptimize(curve.tip_twist.data());
  }
}

void BM_TipTwistCurveReferenceWing(benchmark::State& state) { run_curve(state, {}, 100.0); }

// The reference wing up to 300 m/s, through its divergence pole.
void BM_TipTwistCurveReferenceWingThroughThePole(benchmark::State& state) { run_curve(state, {}, 300.0); }

void BM_TipTwistCurveSixFunctionsThroughThePole(benchmark::State& state) {
  quellis::WingParameters p;
  p.M = 6;
  run_curve(state, p, 300.0);
}

}  // namespace

BENCHMARK(BM_TipTwistCurveReferenceWing)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_TipTwistCurveReferenceWingThroughThePole)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_TipTwistCurveSixFunctionsThroughThePole)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
