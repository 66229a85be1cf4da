#pragma once
// The window layout both parametric studies share: header, a left panel with
// the study's controls, the live-results card, the sensitivity card and the four
// commands, and a right panel with the figure, its toolbar and a note.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <QString>

#include "orvanta/studies/content/study_colours.h"
#include "orvanta/studies/study_view.h"

class QCustomPlot;
class QLabel;
class QVBoxLayout;
class QWidget;

namespace plot {
class NavigationToolbar;
}

namespace orvanta {

struct StudyFrameLayout {
  QString heading;
  QString subtitle;
  int left_width = 370;
  QString panel_title;
  int results_gap = 12;        // above the results card
  int buttons_gap = 10;        // above the commands
  int buttons_gap_below = 0;   // below the commands
  int sensitivity_wrap = 320;  // px
  QString note;
  std::vector<LiveRow> rows;  // labels and colours of the live values
};

struct StudyCommands {
  std::function<void()> write_back;  // "Prenesi u glavni prozor"
  std::function<void()> reset;       // "Reset na početne vrednosti"
};

class StudyFrame {
 public:
  // Fills `window`; saving the figure and "Izlaz" are handled here.
  StudyFrame(QWidget* window, const StudyColours& colours, const StudyFrameLayout& layout, StudyCommands commands);

  // Where a study puts its sliders and check boxes (under the panel title).
  QVBoxLayout* controls() const { return controls_; }
  QCustomPlot* plot() const { return plot_; }
  QString check_box_style() const;

  // One update: shows the computed view, or the failure state with the error's message.
  void update_with(const std::function<StudyView()>& compute);
  void show_view(const StudyView& view);
  // Every value and the sensitivity text read "Greška"; the plot shows the message.
  void show_failure(const std::string& message);

 private:
  QWidget* build_header(const StudyFrameLayout& layout) const;
  QWidget* build_left_panel(const StudyFrameLayout& layout, const StudyCommands& commands);
  QWidget* build_results_card(const std::vector<LiveRow>& rows);
  QWidget* build_sensitivity_card(int wrap);
  QWidget* build_commands(const StudyCommands& commands);
  QWidget* build_right_panel(const StudyFrameLayout& layout);
  QString colour_of(LiveColour colour) const;
  void set_rows(const std::vector<LiveRow>& rows);
  void show_sensitivity(const std::string& text);

  QWidget* window_;
  StudyColours colours_;
  QVBoxLayout* controls_ = nullptr;
  std::map<std::string, QLabel*> values_;
  QLabel* sensitivity_ = nullptr;
  int sensitivity_wrap_ = 320;
  QCustomPlot* plot_ = nullptr;
  plot::NavigationToolbar* toolbar_ = nullptr;
};

}  // namespace orvanta
