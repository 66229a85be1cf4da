#pragma once
// The main window: inputs and commands on the left; the introduction, the busy
// note or the grid of twist plots on the right; a status line along the bottom.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <QColor>
#include <QLabel>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

#include "common/language/language.h"
#include "quellis/gui/twist_grid.h"
#include "quellis/solver/parameter_fields.h"

class QCPAxisRect;

class QCPTextElement;
class QMenu;
class QCustomPlot;
class QLabel;
class QLineEdit;
class QMouseEvent;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QTextEdit;

namespace quellis {

class PlotWindow;

class GalerkinApp : public QWidget {
  Q_OBJECT

 public:
  enum class View { Intro, Busy, Plots };

  struct PlottedCell {
    QCPAxisRect* axes = nullptr;
    QPointer<QCPTextElement> title;
    TwistCell cell;
    QColor colour;
  };

  explicit GalerkinApp(QWidget* parent = nullptr);

  QLineEdit* entry(const std::string& key) const;
  QString status_text() const;
  QString figure_title() const;
  View current_view() const;
  const std::vector<PlottedCell>& cells() const { return cells_; }
  QCustomPlot* figure() const { return figure_; }
  QTextEdit* intro_view() const { return intro_; }
  QScrollArea* input_rows() const { return inputs_; }
  QWidget* status_line() const { return status_; }
  QPushButton* button(const QString& text) const;
  // The language entry: a button whose menu offers Default, English, Srpski.
  QPushButton* language_entry() const { return language_; }

  // The inputs, or nothing after the "Input error" box, which also clears the
  // results the refused inputs leave without a wing. Accepted inputs are
  // announced (inputs_confirmed) to the windows that show results.
  std::optional<WindowInputs> get_inputs();

 signals:
  // Inputs read and accepted by a command: every window that shows a result
  // of the wing computes it for these.
  void inputs_confirmed(const WindowInputs& inputs);
  // An input typed, or the inputs replaced by a case: what is shown belongs
  // to the previous inputs until they are confirmed.
  void inputs_edited();

 public slots:
  void calculate();
  void open_divergence();
  void open_envelope();
  void open_help();
  void show_intro();
  // The inputs as a case file (Ctrl+S), and a case's inputs into the fields:
  // the recent cases or the open dialog (Ctrl+O).
  void save_inputs();
  void open_inputs();
  void on_graph_click(QMouseEvent* event);

 protected:
  // The first show fits the window to the screen, centred on it.
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* build_left_panel();
  QWidget* build_logo_row();
  QWidget* build_right_panel();
  void show_view(View view);
  void draw_cells(const WindowInputs& inputs, double V_D, std::vector<TwistCell> cells);
  // A refused input or a failed calculation: the plots go, and the status says why.
  void clear_results(const QString& why);
  // The plots stay, but the status says they belong to the previous inputs.
  void mark_plots_out_of_date();
  // The open window of a kind, raised; none when there is none.
  template <typename Window>
  Window* raise_open() const;
  // Gives every cell title the form and size that shows it whole in its cell.
  void fit_cell_titles();
  void open_logo();
  QWidget* build_language_row(QWidget* parent);
  // Remembers the language chosen in the entry for the next start.
  void choose_language(language::Choice choice);

  std::map<std::string, QLineEdit*> entries_;
  std::vector<QPushButton*> buttons_;
  QStackedWidget* views_ = nullptr;
  QTextEdit* intro_ = nullptr;
  QLabel* busy_ = nullptr;
  QCustomPlot* figure_ = nullptr;
  QPointer<QCPTextElement> figure_title_;
  QScrollArea* inputs_ = nullptr;
  QLabel* status_ = nullptr;
  QPushButton* language_ = nullptr;
  std::vector<PlottedCell> cells_;
  std::optional<WingParameters> plotted_wing_;
  QMetaObject::Connection click_connection_;
  QString logo_file_;
  bool placed_ = false;
};

}  // namespace quellis
