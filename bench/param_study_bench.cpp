// The parametric studies' speed goals: one full update of the NACA torsion-box
// study (42 calculations on one cell geometry, median <= 1 ms), and a slider
// move to a replotted study window offscreen (median <= 16 ms, 60 frames per
// second while dragging).
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QSlider>

#include "common/ui/font_substitution.h"
#include "orvanta/model/read_inputs.h"
#include "orvanta/modules/naca_box_window.h"
#include "orvanta/studies/content/wall_thickness_study.h"
#include "orvanta/studies/wall_thickness_study_window.h"
#include "orvanta/studies/wall_thickness_view.h"

namespace {

constexpr orvanta::WallThicknesses walls = {0.0012, 0.001, 0.0015, 0.0009};

void param_study_naca_box_update(benchmark::State& state) {
  const orvanta::Inputs inputs =
      orvanta::read_inputs(orvanta::ModelKind::NacaBox, orvanta::field_texts(orvanta::ModelKind::NacaBox));
  for (auto _ : state) {
    const orvanta::WallStudyResult result = orvanta::run_wall_study(orvanta::naca_box_wall_points(inputs), walls);
    orvanta::StudyView view = orvanta::wall_study_view(result);
    benchmark::DoNotOptimize(view.rows.data());
  }
}

void param_study_slider_to_replot(benchmark::State& state) {
  orvanta::VDivAirfoilBoxGUI module;
  QWidget* study = orvanta::open_wall_thickness_study(module, orvanta::naca_box_wall_study());
  // The offscreen screen is small: lay the window out at a full-HD size instead.
  study->showNormal();
  study->resize(1920, 1080);
  QSlider* slider = study->findChild<QSlider*>("t2");
  QApplication::processEvents();
  int step = 0;
  for (auto _ : state) {
    // A drag: the knob moves one step back and forth; the window repaints.
    slider->setValue(16 + (step++ % 2));
    QApplication::processEvents();
  }
}

BENCHMARK(param_study_naca_box_update)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(param_study_slider_to_replot)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ui::install_font_substitutions();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
