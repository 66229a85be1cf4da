/*
 * Runs the divergence analysis of one wing, writes its report lines into a read-only text view,
 * and offers four plots of the result, each in a window of its own. The constructor builds the
 * view and the four plot buttons, analyses at once, and follows the main window's confirmed
 * inputs, so refresh re-analyses and rebuilds every open plot. show_plot and refresh both go
 * through plot_of, which picks one builder by the Plot kind; each builder returns either
 * PlotContent or the title and text of a box. plots_ keeps a guarded pointer per kind, which reads
 * as null once its window is destroyed, so a second request raises the open window instead of
 * stacking another.
 */
#include "quellis/gui/divergence_window.h"

#include <cmath>

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "common/ui/dialogs.h"
#include "common/ui/read_only_text.h"
#include "common/ui/shown_text.h"
#include "quellis/gui/plot_window.h"
#include "quellis/gui/window_buttons.h"
#include "quellis/solver/basis.h"
#include "quellis/solver/errors.h"
#include "quellis/solver/tip_twist_curve.h"
#include "quellis/solver/wing_geometry.h"

namespace quellis {
namespace {

// Number of spanwise stations at which the GJ(y) and critical mode plots are evaluated.
constexpr int plot_stations = 201;

}  // namespace

DivergenceWindow::DivergenceWindow(QWidget* owner, const WingParameters& p, double V_max)
    : OwnedWindow(owner), parameters_(p), V_max_(V_max) {
  // The key is a constant, so every divergence window saves and restores its geometry under the
  // same name.
  remember_geometry_as(QStringLiteral("divergence"));
  setWindowTitle(ui::shown("Find Divergence Speed – Quellis"));
  resize(760, 610);
  setMinimumSize(600, 450);

  notice_ = new WingNotice(this);
  report_ = new QPlainTextEdit(this);
  report_->setFont(QFont(QStringLiteral("Consolas"), 10));
  report_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  report_->setReadOnly(true);
  ui::select_without_drag(report_);

  // The handlers ignore the PlotWindow that each show_ method returns.
  QDialogButtonBox* buttons = window_buttons(this,
                                             {{ui::shown("Theta_tip(V)"), [this] { show_theta_curve(); }},
                                              {ui::shown("Convergence"), [this] { show_convergence(); }},
                                              {ui::shown("GJ(y)"), [this] { show_torsion(); }},
                                              {ui::shown("Critical mode"), [this] { show_mode(); }}},
                                             false);
  // The buttons are found again by their shown text, so these strings must match the four labels
  // above exactly; plot_buttons_ keeps this order.
  for (const char* text : {"Theta_tip(V)", "Convergence", "GJ(y)", "Critical mode"}) {
    plot_buttons_.push_back(box_button(buttons, ui::shown(text)));
  }

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(7, 7, 7, 7);
  layout->setSpacing(6);
  layout->addWidget(notice_);
  layout->addWidget(report_, 1);
  layout->addWidget(buttons);

  // The report is filled from the constructor's wing first; later confirmed inputs replace it
  // through refresh.
  analyse();
  follow_main_window(this, notice_, [this](const WindowInputs& inputs) { refresh(inputs.wing, inputs.V_max); });
}

void DivergenceWindow::analyse() {
  analysis_ = analyse_divergence(parameters_);
  report_->clear();
  for (const std::string& line : analysis_.report_lines) write(QString::fromStdString(line));
  // The plot buttons are enabled only after a successful analysis.
  for (QPushButton* button : plot_buttons_) button->setEnabled(analysis_.ok());
  notice_->show_wing(parameters_);
}

// Wing and speed limit are replaced and re-analysed before the plots are touched, because every
// builder reads analysis_, parameters_ and V_max_.
void DivergenceWindow::refresh(const WingParameters& p, double V_max) {
  parameters_ = p;
  V_max_ = V_max;
  analyse();
  // Entries can be null: show_plot's operator[] inserts one for a refused plot, and a destroyed
  // window nulls its pointer; both are skipped.
  for (auto& [plot, window] : plots_) {
    if (!window) continue;
    PlotOutcome outcome = plot_of(plot);
    if (outcome.content) {
      window->replace_content(std::move(*outcome.content));
    } else {
      window->close();  // the new wing has no such plot; the report says why
    }
  }
}

// Appends at the end wherever the user's cursor was, then scrolls to the bottom so the newest line
// is in view.
void DivergenceWindow::write(const QString& line) {
  report_->moveCursor(QTextCursor::End);
  report_->insertPlainText(line + QLatin1Char('\n'));
  report_->verticalScrollBar()->setValue(report_->verticalScrollBar()->maximum());
}

QString DivergenceWindow::report_text() const { return report_->toPlainText(); }

PlotWindow* DivergenceWindow::show_plot(Plot plot) {
  // Taking the reference inserts an empty pointer on first use; a window that exists but is hidden
  // is not raised, and a new one replaces it in the map.
  if (QPointer<PlotWindow>& open = plots_[plot]; open && open->isVisible()) {
    open->raise();
    open->activateWindow();
    return open;
  }
  PlotOutcome outcome = plot_of(plot);
  // An error gets an error box and a non-empty title an information box; an empty outcome, which
  // tip_twist_plot returns after a failed analysis, shows no box at all.
  if (!outcome.content) {
    if (outcome.error) {
      ui::show_error(this, outcome.title, outcome.reason);
    } else if (!outcome.title.isEmpty()) {
      ui::show_info(this, outcome.title, outcome.reason);
    }
    return nullptr;
  }
  auto* window = new PlotWindow(this, std::move(*outcome.content));
  plots_[plot] = window;
  window->show();
  return window;
}

PlotWindow* DivergenceWindow::show_theta_curve() { return show_plot(Plot::TipTwist); }
PlotWindow* DivergenceWindow::show_convergence() { return show_plot(Plot::Convergence); }
PlotWindow* DivergenceWindow::show_torsion() { return show_plot(Plot::Torsion); }
PlotWindow* DivergenceWindow::show_mode() { return show_plot(Plot::Mode); }

DivergenceWindow::PlotOutcome DivergenceWindow::plot_of(Plot plot) const {
  switch (plot) {
    case Plot::TipTwist: return tip_twist_plot();
    case Plot::Convergence: return convergence_plot();
    case Plot::Torsion: return torsion_plot();
    case Plot::Mode: return mode_plot();
  }
  // Reached only for a value outside the four kinds; the empty outcome shows no box.
  return {};
}

// Title and axis labels pass through ui::shown, while the file stem is taken as it stands; colour
// is a colour name parsed by QColor.
PlotContent DivergenceWindow::plot_frame(const char* title, const char* x_label, const char* y_label,
                                         const char* colour, const char* file_stem) const {
  PlotContent content;
  content.wing = parameters_;
  content.title = ui::shown(title);
  content.x_label = ui::shown(x_label);
  content.y_label = ui::shown(y_label);
  content.colour = QColor(colour);
  content.file_stem = QString::fromUtf8(file_stem);
  return content;
}

// Needs the analysis's matrices, so a failed analysis gives an empty outcome; a SolverError from
// the curve becomes an error outcome instead of leaving the window.
DivergenceWindow::PlotOutcome DivergenceWindow::tip_twist_plot() const {
  if (!analysis_.ok()) return {};
  TipTwistCurve curve;
  try {
    curve = tip_twist_curve(parameters_, analysis_.result->matrices, V_max_);
  } catch (const SolverError& error) {
    return {std::nullopt, ui::shown("Calculation error"), QString::fromStdString(error.what()), true};
  }
  PlotContent content = plot_frame(language::mark("Formal tip twist vs speed (critical poles: gaps)"), "V [m/s]",
                                   "theta_tip [deg]", "crimson", "tip_twist");
  content.x = std::move(curve.speeds);
  content.y = std::move(curve.tip_twist);
  content.pole_speeds = std::move(curve.poles);
  return {std::move(content), {}, {}};
}

// Rows whose V_D is NaN or infinite are dropped: rows (M=2, inf) and (M=4, 120) give the single
// point (4, 120). With no points left the outcome is an information box.
DivergenceWindow::PlotOutcome DivergenceWindow::convergence_plot() const {
  PlotContent content =
      plot_frame(language::mark("Galerkin convergence"), language::mark("Number of basis functions M"), "V_D [m/s]",
                 "royalblue", "convergence");
  for (const ConvergenceRow& row : analysis_.convergence) {
    if (!std::isfinite(row.V_D)) continue;
    content.x.push_back(row.M);
    content.y.push_back(row.V_D);
  }
  if (content.x.empty())
    return {std::nullopt, ui::shown("Convergence"), ui::shown("No positive divergence eigenvalue.")};
  content.draw_points = true;
  return {std::move(content), {}, {}};
}

// Reads only parameters_, not analysis_, so it can be built whatever the analysis gave.
DivergenceWindow::PlotOutcome DivergenceWindow::torsion_plot() const {
  PlotContent content =
      plot_frame(language::mark("Spanwise torsional rigidity GJ(y)"), "y [m]", "GJ [N m^2]", "royalblue", "GJ");
  content.x = span_stations(parameters_.L, plot_stations);
  content.y = torsional_rigidity(parameters_, content.x);
  return {std::move(content), {}, {}};
}

// Needs both a successful analysis and mode coefficients; y is their basis series evaluated at
// each station.
DivergenceWindow::PlotOutcome DivergenceWindow::mode_plot() const {
  if (!analysis_.ok() || !analysis_.result->mode_coeff) {
    return {std::nullopt, ui::shown("Critical mode"), ui::shown("No positive critical mode.")};
  }
  PlotContent content = plot_frame(language::mark("Normalized divergence mode"), "y [m]", "theta_D(y) / theta_D(L) [-]",
                                   "darkgreen", "critical_mode");
  content.x = span_stations(parameters_.L, plot_stations);
  content.y = basis_series(parameters_, *analysis_.result->mode_coeff, content.x);
  return {std::move(content), {}, {}};
}

}  // namespace quellis
