#pragma once
// One enlarged line plot with its navigation toolbar and its plotted numbers
// as a data table with CSV export.
#include <optional>
#include <vector>

#include <QColor>
#include <QString>
#include <QWidget>

#include "quellis/gui/owned_window.h"
#include "quellis/gui/wing_notice.h"
#include "quellis/solver/wing_parameters.h"

class QCustomPlot;
class QDialogButtonBox;
class QPushButton;

namespace plot {
class NavigationToolbar;
}

namespace quellis {

struct PlotContent {
  std::vector<double> x;
  std::vector<double> y;
  QString title;
  QString x_label;
  QString y_label;
  QColor colour = QColor("royalblue");
  std::optional<double> data_speed;  // a twist plot's speed, for its data table and CSV
  QString file_stem;                 // the CSV's name, "Quellis_{file_stem}.csv", without a speed
  bool draw_points = false;
  std::vector<double> pole_speeds;  // dashed vertical lines
  // The wing the curve belongs to: the window names it and says when the main
  // window's inputs no longer give it. None: the window follows no wing.
  std::optional<WingParameters> wing;
};

class PlotWindow : public OwnedWindow {
  Q_OBJECT

 public:
  PlotWindow(QWidget* owner, PlotContent content);

  QCustomPlot* plot() const { return plot_; }
  plot::NavigationToolbar* toolbar() const { return toolbar_; }
  QPushButton* data_button() const { return data_button_; }
  QDialogButtonBox* buttons() const { return buttons_; }
  const PlotContent& content() const { return content_; }

  // Opens the data table of the plotted points.
  void open_data_table();
  // The curve of the same plot for other inputs; its data tables close.
  void replace_content(PlotContent content);
  WingNotice* wing_notice() const { return notice_; }

 private:
  void draw();

  PlotContent content_;
  QCustomPlot* plot_ = nullptr;
  plot::NavigationToolbar* toolbar_ = nullptr;
  QPushButton* data_button_ = nullptr;
  QDialogButtonBox* buttons_ = nullptr;
  WingNotice* notice_ = nullptr;
};

}  // namespace quellis
