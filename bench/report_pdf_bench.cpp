// The current-view PDF of the NACA torsion-box module with its defaults, as
// "📄 Izveštaj" writes it after a calculation: document, drawing, layout, file.
#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "orvanta/model/read_inputs.h"
#include "orvanta/model/section_model.h"
#include "orvanta/presentation/output/output_item.h"
#include "orvanta/presentation/pages/section_results_page.h"
#include "orvanta/reports/content/report_text.h"
#include "orvanta/reports/documents/current_view_files.h"
#include "orvanta/reports/documents/report_time.h"

namespace {

void report_pdf_naca_box_defaults(benchmark::State& state) {
  using orvanta::ModelKind;
  const orvanta::Inputs inputs = orvanta::read_inputs(ModelKind::NacaBox, orvanta::field_texts(ModelKind::NacaBox));
  const orvanta::AnyResults results = orvanta::compute_section(ModelKind::NacaBox, inputs);
  const std::string text = orvanta::collect_report_text(orvanta::page_items(orvanta::section_results_page(results)));
  const QTemporaryDir folder;
  const QString path = folder.filePath("report.pdf");
  for (auto _ : state) {
    orvanta::CurrentView view{ModelKind::NacaBox,
                              [&] { return orvanta::compute_section(ModelKind::NacaBox, inputs); },
                              text,
                              orvanta::report_timestamp(QDateTime::currentDateTime()),
                              {},
                              {}};
    const auto failure = orvanta::write_current_view_pdf(path, std::move(view), orvanta::current_view_font_lookup());
    if (failure) state.SkipWithError(failure->toStdString().c_str());
  }
}

BENCHMARK(report_pdf_naca_box_defaults)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

// Fonts and painting need a GUI application (no display). It lives in main, so
// it is gone before the program's static objects are destroyed.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
