// One calculation of the torsion box in a NACA airfoil: geometry build (241-point
// contour, 161-point cell skins) and the model, as a wall-thickness sweep repeats it.
#include <benchmark/benchmark.h>

#include "orvanta/model/naca_box_model.h"
#include "orvanta/model/read_inputs.h"

namespace {

void naca_box_compute(benchmark::State& state, const char* family, const char* code) {
  const orvanta::Inputs inputs = orvanta::read_inputs(
      orvanta::ModelKind::NacaBox,
      orvanta::field_texts(orvanta::ModelKind::NacaBox, {{"naca_family", family}, {"naca_code", code}}));
  for (auto _ : state) {
    orvanta::NacaBoxResults results = orvanta::compute_naca_box(inputs);
    benchmark::DoNotOptimize(results.V_div);
  }
}

void naca_box_segment_geometry(benchmark::State& state) {
  for (auto _ : state) {
    orvanta::SegmentGeometry geom = orvanta::segment_profile_geometry("NACA 5", "23015", 0.15, 0.65);
    benchmark::DoNotOptimize(geom.Abar);
  }
}

BENCHMARK_CAPTURE(naca_box_compute, naca4_2412, "NACA 4", "2412")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(naca_box_compute, naca5_23015, "NACA 5", "23015")->Unit(benchmark::kMicrosecond);
BENCHMARK(naca_box_segment_geometry)->Unit(benchmark::kMicrosecond);

}  // namespace
