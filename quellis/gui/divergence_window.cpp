#include "quellis/gui/divergence_window.h"

#include <cmath>

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "common/ui/dialogs.h"
#include "common/ui/read_only_text.h"
#include "quellis/gui/plot_window.h"
#include "quellis/gui/window_buttons.h"
#include "quellis/solver/basis.h"
#include "quellis/solver/errors.h"
#include "quellis/solver/tip_twist_curve.h"
#include "quellis/solver/wing_geometry.h"

namespace quellis {
namespace {

constexpr int plot_stations = 201;

}  // namespace

DivergenceWindow::DivergenceWindow(QWidget* owner, const WingParameters& p, double V_max)
    : OwnedWindow(owner), parameters_(p), V_max_(V_max) {
  remember_geometry_as(QStringLiteral("divergence"));
  setWindowTitle(QStringLiteral("Find Divergence Speed – Quellis"));
  resize(760, 610);
  setMinimumSize(600, 450);

  report_ = new QPlainTextEdit(this);
  report_->setFont(QFont(QStringLiteral("Consolas"), 10));
  report_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  report_->setReadOnly(true);
  ui::select_without_drag(report_);

  QDialogButtonBox* buttons = window_buttons(this,
                                             {{tr("Theta_tip(V)"), [this] { show_theta_curve(); }},
                                              {tr("Convergence"), [this] { show_convergence(); }},
                                              {tr("GJ(y)"), [this] { show_torsion(); }},
                                              {tr("Critical mode"), [this] { show_mode(); }}},
                                             false);
  for (const char* text : {"Theta_tip(V)", "Convergence", "GJ(y)", "Critical mode"}) {
    plot_buttons_.push_back(box_button(buttons, tr(text)));
  }

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(7, 7, 7, 7);
  layout->setSpacing(6);
  layout->addWidget(report_, 1);
  layout->addWidget(buttons);

  analysis_ = analyse_divergence(parameters_);
  for (const std::string& line : analysis_.report_lines) write(QString::fromStdString(line));
  for (QPushButton* button : plot_buttons_) button->setEnabled(analysis_.ok());
}

void DivergenceWindow::write(const QString& line) {
  report_->moveCursor(QTextCursor::End);
  report_->insertPlainText(line + QLatin1Char('\n'));
  report_->verticalScrollBar()->setValue(report_->verticalScrollBar()->maximum());
}

QString DivergenceWindow::report_text() const { return report_->toPlainText(); }

PlotWindow* DivergenceWindow::open_plot(PlotContent content) {
  auto* window = new PlotWindow(this, std::move(content));
  window->show();
  return window;
}

PlotWindow* DivergenceWindow::show_theta_curve() {
  if (!analysis_.ok()) return nullptr;
  TipTwistCurve curve;
  try {
    curve = tip_twist_curve(parameters_, analysis_.result->matrices, V_max_);
  } catch (const SolverError& error) {
    ui::show_error(this, tr("Calculation error"), QString::fromStdString(error.what()));
    return nullptr;
  }
  PlotContent content;
  content.x = std::move(curve.speeds);
  content.y = std::move(curve.tip_twist);
  content.title = QStringLiteral("Formal tip twist vs speed (critical poles: gaps)");
  content.x_label = QStringLiteral("V [m/s]");
  content.y_label = QStringLiteral("theta_tip [deg]");
  content.colour = QColor("crimson");
  content.pole_speeds = std::move(curve.poles);
  content.file_stem = QStringLiteral("tip_twist");
  return open_plot(std::move(content));
}

PlotWindow* DivergenceWindow::show_convergence() {
  PlotContent content;
  for (const ConvergenceRow& row : analysis_.convergence) {
    if (!std::isfinite(row.V_D)) continue;
    content.x.push_back(row.M);
    content.y.push_back(row.V_D);
  }
  if (content.x.empty()) {
    ui::show_info(this, tr("Convergence"), tr("No positive divergence eigenvalue."));
    return nullptr;
  }
  content.title = QStringLiteral("Galerkin convergence");
  content.x_label = QStringLiteral("Number of basis functions M");
  content.y_label = QStringLiteral("V_D [m/s]");
  content.colour = QColor("royalblue");
  content.draw_points = true;
  content.file_stem = QStringLiteral("convergence");
  return open_plot(std::move(content));
}

PlotWindow* DivergenceWindow::show_torsion() {
  PlotContent content;
  content.x = span_stations(parameters_.L, plot_stations);
  content.y = torsional_rigidity(parameters_, content.x);
  content.title = QStringLiteral("Spanwise torsional rigidity GJ(y)");
  content.x_label = QStringLiteral("y [m]");
  content.y_label = QStringLiteral("GJ [N m^2]");
  content.file_stem = QStringLiteral("GJ");
  return open_plot(std::move(content));
}

PlotWindow* DivergenceWindow::show_mode() {
  if (!analysis_.ok() || !analysis_.result->mode_coeff) {
    ui::show_info(this, tr("Critical mode"), tr("No positive critical mode."));
    return nullptr;
  }
  PlotContent content;
  content.x = span_stations(parameters_.L, plot_stations);
  content.y = basis_series(parameters_, *analysis_.result->mode_coeff, content.x);
  content.title = QStringLiteral("Normalized divergence mode");
  content.x_label = QStringLiteral("y [m]");
  content.y_label = QStringLiteral("theta_D(y) / theta_D(L) [-]");
  content.colour = QColor("darkgreen");
  content.file_stem = QStringLiteral("critical_mode");
  return open_plot(std::move(content));
}

}  // namespace quellis
