// Writes PNG screenshots of the Quellis windows, on the screen the platform
// offers (scripts/screenshots.sh gives a fixed virtual screen):
//   quellis_screenshots README_DIR GUIDE_DIR
// README_DIR gets the main window with nine twist plots (quellis_main.png),
// GUIDE_DIR the introduction, the divergence report, the plot windows, the
// data table, the divergence envelope and the help window.
#include <iostream>

#include <qcustomplot.h>
#include <QApplication>
#include <QDir>
#include <QMouseEvent>

#include "common/ui/dialog_recorder.h"
#include "quellis/gui/data_popup.h"
#include "quellis/gui/divergence_envelope_window.h"
#include "quellis/gui/divergence_window.h"
#include "quellis/gui/galerkin_app.h"
#include "quellis/gui/help_window.h"
#include "quellis/gui/plot_window.h"
#include "quellis/gui/start_gui.h"
#include "tests/common/ui/temporary_settings.h"

namespace {

// False, with a message, when there is no window or the file cannot be written.
bool save(QWidget* window, const QDir& dir, const QString& name) {
  const QString path = dir.filePath(name + QStringLiteral(".png"));
  if (!window) {
    std::cerr << "no window for " << path.toStdString() << "\n";
    return false;
  }
  window->show();
  // A few rounds: text views settle their scroll range after the first layout.
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  if (!window->grab().save(path)) {
    std::cerr << "cannot write " << path.toStdString() << "\n";
    return false;
  }
  std::cout << path.toStdString() << "\n";
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const test_support::TemporarySettings settings;
  if (argc != 3) {
    std::cerr << "usage: quellis_screenshots README_DIR GUIDE_DIR\n";
    return 2;
  }
  const QDir readme(QString::fromLocal8Bit(argv[1]));
  const QDir dir(QString::fromLocal8Bit(argv[2]));
  quellis::prepare_application(app);
  ui::ScopedDialogRecorder dialogs;

  quellis::GalerkinApp main;
  bool ok = save(&main, dir, "quellis_main_intro");
  main.entry("V_max")->setText("300");
  main.entry("graphs")->setText("9");
  main.calculate();
  ok &= save(&main, readme, "quellis_main");

  const QPointF cell = main.cells().front().axes->rect().center();
  QMouseEvent press(QEvent::MouseButtonPress, cell, cell, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  main.on_graph_click(&press);
  const auto plots = main.findChildren<quellis::PlotWindow*>(Qt::FindDirectChildrenOnly);
  ok &= save(plots.empty() ? nullptr : plots.front(), dir, "quellis_twist_plot");
  if (!plots.empty()) plots.front()->open_data_table();
  const auto tables = plots.empty() ? QList<quellis::DataPopup*>() : plots.front()->findChildren<quellis::DataPopup*>();
  ok &= save(tables.empty() ? nullptr : tables.front(), dir, "quellis_data_table");

  auto* divergence = new quellis::DivergenceWindow(&main, quellis::WingParameters{}, 300.0);
  ok &= save(divergence, dir, "quellis_divergence");
  ok &= save(divergence->show_theta_curve(), dir, "quellis_tip_twist");
  ok &= save(divergence->show_convergence(), dir, "quellis_convergence");
  ok &= save(divergence->show_torsion(), dir, "quellis_torsion");
  ok &= save(divergence->show_mode(), dir, "quellis_mode");
  // With a dive speed, so that the plot shows the 1.2 V_DD line and the table the margin.
  auto* envelope = new quellis::DivergenceEnvelopeWindow(&main, quellis::WingParameters{});
  envelope->entry("V_DD")->setText("70");
  envelope->calculate();
  ok &= save(envelope, dir, "quellis_envelope");
  ok &= save(new quellis::HelpWindow(&main), dir, "quellis_help");
  return ok ? 0 : 1;
}
