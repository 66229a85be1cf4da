#pragma once
// The direct eigenvalue solution as a report with its convergence table, and
// the four plots of the divergence analysis.
#include <QWidget>

#include "quellis/gui/owned_window.h"
#include "quellis/gui/plot_window.h"
#include "quellis/solver/divergence_report.h"
#include "quellis/solver/wing_parameters.h"

class QPlainTextEdit;
class QPushButton;

namespace quellis {

class DivergenceWindow : public OwnedWindow {
  Q_OBJECT

 public:
  // Computes at once; a failure leaves only the error line and disables the plots.
  DivergenceWindow(QWidget* owner, const WingParameters& p, double V_max);

  QString report_text() const;
  const DivergenceAnalysis& analysis() const { return analysis_; }
  QList<QPushButton*> plot_buttons() const { return plot_buttons_; }

  // Each opens a plot window (returned), or shows an information box and returns nullptr.
  PlotWindow* show_theta_curve();
  PlotWindow* show_convergence();
  PlotWindow* show_torsion();
  PlotWindow* show_mode();

 private:
  void write(const QString& line);
  PlotWindow* open_plot(PlotContent content);

  WingParameters parameters_;
  double V_max_;
  DivergenceAnalysis analysis_;
  QPlainTextEdit* report_ = nullptr;
  QList<QPushButton*> plot_buttons_;
};

}  // namespace quellis
