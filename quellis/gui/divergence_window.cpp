#include "quellis/gui/divergence_window.h"

#include <cmath>

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "common/ui/dialogs.h"
#include "quellis/gui/plot_window.h"
#include "quellis/solver/basis.h"
#include "quellis/solver/errors.h"
#include "quellis/solver/tip_twist_curve.h"
#include "quellis/solver/wing_geometry.h"

namespace quellis {
namespace {

constexpr int plot_stations = 201;

}  // namespace

DivergenceWindow::DivergenceWindow(QWidget* owner, const WingParameters& p, double V_max)
    : QWidget(owner, Qt::Window), parameters_(p), V_max_(V_max) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Find Divergence Speed – Quellis"));
  resize(760, 610);
  setMinimumSize(600, 450);

  report_ = new QPlainTextEdit(this);
  report_->setFont(QFont(QStringLiteral("Consolas"), 10));
  report_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  report_->setReadOnly(true);

  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(3);
  const auto add_button = [&](const QString& text, auto handler) {
    auto* button = new QPushButton(text, this);
    connect(button, &QPushButton::clicked, this, handler);
    buttons->addWidget(button);
    return button;
  };
  plot_buttons_ = {add_button(tr("Theta_tip(V)"), &DivergenceWindow::show_theta_curve),
                   add_button(tr("Convergence"), &DivergenceWindow::show_convergence),
                   add_button(tr("GJ(y)"), &DivergenceWindow::show_torsion),
                   add_button(tr("Critical mode"), &DivergenceWindow::show_mode)};
  add_button(tr("Close"), &QWidget::close);
  buttons->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(7, 7, 7, 7);
  layout->setSpacing(6);
  layout->addWidget(report_, 1);
  layout->addLayout(buttons);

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

PlotWindow* DivergenceWindow::open_plot(PlotSpec spec) {
  auto* window = new PlotWindow(this, std::move(spec));
  window->show();
  return window;
}

PlotWindow* DivergenceWindow::show_theta_curve() {
  if (!analysis_.ok()) return nullptr;
  TipTwistCurve curve;
  try {
    curve = tip_twist_curve(parameters_, analysis_.result->matrices, V_max_);
  } catch (const InputError& error) {
    ui::show_error(this, tr("Calculation error"), QString::fromStdString(error.what()));
    return nullptr;
  } catch (const LinAlgError& error) {
    ui::show_error(this, tr("Calculation error"), QString::fromStdString(error.what()));
    return nullptr;
  }
  PlotSpec spec;
  spec.x = std::move(curve.speeds);
  spec.y = std::move(curve.tip_twist);
  spec.title = QStringLiteral("Formal tip twist vs speed (critical poles: gaps)");
  spec.x_label = QStringLiteral("V [m/s]");
  spec.y_label = QStringLiteral("theta_tip [deg]");
  spec.color = QColor("crimson");
  spec.pole_speeds = std::move(curve.poles);
  return open_plot(std::move(spec));
}

PlotWindow* DivergenceWindow::show_convergence() {
  PlotSpec spec;
  for (const ConvergenceRow& row : analysis_.convergence) {
    if (!std::isfinite(row.V_D)) continue;
    spec.x.push_back(row.M);
    spec.y.push_back(row.V_D);
  }
  if (spec.x.empty()) {
    ui::show_info(this, tr("Convergence"), tr("No positive divergence eigenvalue."));
    return nullptr;
  }
  spec.title = QStringLiteral("Galerkin convergence");
  spec.x_label = QStringLiteral("Number of basis functions M");
  spec.y_label = QStringLiteral("V_D [m/s]");
  spec.color = QColor("royalblue");
  spec.draw_points = true;
  return open_plot(std::move(spec));
}

PlotWindow* DivergenceWindow::show_torsion() {
  PlotSpec spec;
  spec.x = span_stations(parameters_.L, plot_stations);
  for (double J : torsion_constant(parameters_, spec.x)) spec.y.push_back(parameters_.G() * J);
  spec.title = QStringLiteral("Spanwise torsional rigidity GJ(y)");
  spec.x_label = QStringLiteral("y [m]");
  spec.y_label = QStringLiteral("GJ [N m^2]");
  return open_plot(std::move(spec));
}

PlotWindow* DivergenceWindow::show_mode() {
  if (!analysis_.ok() || !analysis_.result->mode_coeff) {
    ui::show_info(this, tr("Critical mode"), tr("No positive critical mode."));
    return nullptr;
  }
  PlotSpec spec;
  spec.x = span_stations(parameters_.L, plot_stations);
  spec.y = basis_series(parameters_, *analysis_.result->mode_coeff, spec.x);
  spec.title = QStringLiteral("Normalized divergence mode");
  spec.x_label = QStringLiteral("y [m]");
  spec.y_label = QStringLiteral("theta_D(y) / theta_D(L) [-]");
  spec.color = QColor("darkgreen");
  return open_plot(std::move(spec));
}

}  // namespace quellis
