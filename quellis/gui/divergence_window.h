#pragma once
// The direct eigenvalue solution as a report with its convergence table, and
// the four plots of the divergence analysis.
#include <map>
#include <optional>

#include <QPointer>
#include <QWidget>

#include "quellis/gui/owned_window.h"
#include "quellis/gui/plot_window.h"
#include "quellis/gui/wing_notice.h"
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

  // Each opens its plot window (returned), or raises the open one, or shows an
  // information or error box and returns nullptr.
  PlotWindow* show_theta_curve();
  PlotWindow* show_convergence();
  PlotWindow* show_torsion();
  PlotWindow* show_mode();

  // The report and the open plots for another wing (the main window's
  // confirmed inputs); a plot the new wing does not have closes.
  void refresh(const WingParameters& p, double V_max);
  WingNotice* wing_notice() const { return notice_; }

 private:
  enum class Plot { TipTwist, Convergence, Torsion, Mode };
  // A plot's content, or why there is none: a box's title and text, and whether it is an error.
  struct PlotOutcome {
    std::optional<PlotContent> content;
    QString title;
    QString reason;
    bool error = false;
  };

  void write(const QString& line);
  void analyse();
  PlotOutcome plot_of(Plot plot) const;
  PlotOutcome tip_twist_plot() const;
  PlotOutcome convergence_plot() const;
  PlotOutcome torsion_plot() const;
  PlotOutcome mode_plot() const;
  // Title, axes, colour and CSV name of a plot of this wing, without points.
  PlotContent plot_frame(const char* title, const char* x_label, const char* y_label, const char* colour,
                         const char* file_stem) const;
  PlotWindow* show_plot(Plot plot);

  WingParameters parameters_;
  double V_max_;
  DivergenceAnalysis analysis_;
  WingNotice* notice_ = nullptr;
  QPlainTextEdit* report_ = nullptr;
  QList<QPushButton*> plot_buttons_;
  std::map<Plot, QPointer<PlotWindow>> plots_;
};

}  // namespace quellis
