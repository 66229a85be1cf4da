// One torsion-box section in C++ as wingdiv.section() computes it from
// Python: the typed keys read, the model computed, the JSON document and its
// units made (bench/python_module_bench.py times the Python call).
#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

#include "tools/wingdiv/calculation_inputs.h"
#include "tools/wingdiv/section_calculation.h"
#include "tools/wingdiv/section_output.h"

namespace {

void section_call_torsion_box(benchmark::State& state) {
  constexpr orvanta::ModelKind kind = orvanta::ModelKind::TorsionBox;
  wingdiv::Request request;
  request.command = wingdiv::Command::Section;
  const std::vector<wingdiv::Assignment> typed = {{"b", "10.0"}};
  for (auto _ : state) {
    const wingdiv::CollectedInputs inputs = wingdiv::section_inputs(request, kind, std::nullopt, typed);
    const wingdiv::Json document = wingdiv::section_document(wingdiv::compute_section_texts(kind, inputs.fields));
    benchmark::DoNotOptimize(document.size() + wingdiv::section_units(kind).size());
  }
}
BENCHMARK(section_call_torsion_box)->Unit(benchmark::kMicrosecond);

}  // namespace
