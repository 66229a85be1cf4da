#pragma once
// The divergence speed of the wing over altitude: the envelope's entries, its
// plot with the navigation toolbar, its table, and the table as a CSV file.
#include <map>
#include <optional>
#include <string>

#include <QWidget>

#include "quellis/gui/owned_window.h"
#include "quellis/gui/wing_notice.h"
#include "quellis/solver/divergence_envelope.h"

class QCheckBox;
class QCustomPlot;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace plot {
class NavigationToolbar;
}

namespace quellis {

class DivergenceEnvelopeWindow : public OwnedWindow {
  Q_OBJECT

 public:
  // Computes at once with the default entries.
  DivergenceEnvelopeWindow(QWidget* owner, const WingParameters& wing);

  QLineEdit* entry(const std::string& key) const;
  QCheckBox* exact_box() const { return exact_; }
  QCheckBox* incompressible_box() const { return incompressible_; }
  QCustomPlot* plot() const { return plot_; }
  plot::NavigationToolbar* toolbar() const { return toolbar_; }
  QPushButton* export_button() const { return export_button_; }
  WingNotice* wing_notice() const { return notice_; }
  QString table_text() const;
  // The envelope shown, or nothing after a refused input or a failed calculation.
  const std::optional<DivergenceEnvelope>& envelope() const { return envelope_; }

 public slots:
  // Reads the entries and shows the envelope of the wing shown, or the box that says what is wrong.
  void calculate();
  // "Calculate": the main window's inputs first (their "Input error" box if
  // refused), then the envelope of that wing.
  void calculate_from_main_window();
  // Asks for a file and writes the table as CSV; a failure leaves no partly written file.
  void export_csv();

 private:
  QWidget* build_inputs();
  void show_envelope(const EnvelopeRequest& request, DivergenceEnvelope envelope);
  void show_failure(const QString& title, const QString& message);
  // The same without a box: the box was shown by the main window.
  void show_failure_quietly(const QString& title, const QString& message);
  void draw(const EnvelopeRequest& request, const DivergenceEnvelope& envelope);
  void draw_nothing(const QString& note);

  WingParameters wing_;
  WingNotice* notice_ = nullptr;
  std::map<std::string, QLineEdit*> entries_;
  QCheckBox* exact_ = nullptr;
  QCheckBox* incompressible_ = nullptr;
  QCustomPlot* plot_ = nullptr;
  plot::NavigationToolbar* toolbar_ = nullptr;
  QPlainTextEdit* table_ = nullptr;
  QPushButton* export_button_ = nullptr;
  std::optional<EnvelopeRequest> request_;
  std::optional<DivergenceEnvelope> envelope_;
};

}  // namespace quellis
