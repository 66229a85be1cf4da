#include "quellis/gui/plot_window.h"

#include <qcustomplot.h>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/plot/navigation_toolbar.h"
#include "common/plot/plot_style.h"
#include "common/plot/subplots.h"
#include "common/ui/shown_text.h"
#include "quellis/gui/data_popup.h"
#include "quellis/gui/plot_lines.h"
#include "quellis/gui/window_buttons.h"

namespace quellis {
namespace {

QPen pole_pen() { return plot::make_pen(QColor("darkred"), 1.15, Qt::DashLine, 0.75); }

}  // namespace

PlotWindow::PlotWindow(QWidget* owner, PlotContent content) : OwnedWindow(owner), content_(std::move(content)) {
  remember_geometry_as(QStringLiteral("plot"));
  setWindowTitle(content_.title);
  resize(760, 540);
  setMinimumSize(520, 420);

  plot_ = new QCustomPlot(this);
  plot_->setMinimumSize(1, 1);
  plot_->resize(plot::inches_to_pixels(7.0), plot::inches_to_pixels(4.5));
  draw();

  buttons_ = window_buttons(this, {{ui::shown("Data / CSV"), [this] { open_data_table(); }}});
  data_button_ = box_button(buttons_, ui::shown("Data / CSV"));

  toolbar_ = new plot::NavigationToolbar(plot_, this);
  toolbar_->set_suggested_file_name(content_.title.isEmpty() ? QStringLiteral("image.png") : content_.title + ".png");

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  if (content_.wing) {
    notice_ = new WingNotice(this);
    notice_->setContentsMargins(6, 4, 6, 0);
    notice_->show_wing(*content_.wing);
    layout->addWidget(notice_);
    // A twist of one wing: fresh again when the main window confirms that very wing.
    follow_main_window(this, notice_, [this](const WindowInputs& inputs) {
      if (content_.wing && inputs.wing == *content_.wing) {
        notice_->show_wing(*content_.wing);
      } else {
        notice_->mark_out_of_date();
      }
    });
  }
  layout->addWidget(plot_, 1);
  layout->addSpacing(5);
  layout->addWidget(buttons_);
  layout->addSpacing(5);
  layout->addWidget(toolbar_);
}

void PlotWindow::draw() {
  plot::style_figure(plot_);
  QCPAxisRect* axes = plot::create_subplots(plot_, 1, 1).front();
  plot::LineStyle style;
  style.colour = content_.colour;
  style.width_pt = plot_lines::curve_width_pt;
  style.markers = content_.draw_points;
  style.marker_size_pt = plot_lines::marker_size_pt;
  plot::add_line(axes, content_.x, content_.y, style);
  for (double pole : content_.pole_speeds) plot::add_vertical_line(axes, pole, pole_pen());
  plot::set_axis_labels(axes, content_.x_label, content_.y_label);
  plot::set_axes_title(axes, content_.title);
  plot::show_grid(axes, plot_lines::grid_opacity);
  plot::autoscale(axes);
  plot_->replot();
}

void PlotWindow::replace_content(PlotContent content) {
  for (DataPopup* table : findChildren<DataPopup*>(Qt::FindDirectChildrenOnly)) table->close();
  content_ = std::move(content);
  setWindowTitle(content_.title);
  if (notice_ && content_.wing) notice_->show_wing(*content_.wing);
  draw();
}

void PlotWindow::open_data_table() {
  for (DataPopup* open : findChildren<DataPopup*>(Qt::FindDirectChildrenOnly)) {
    if (!open->isVisible()) continue;
    open->raise();  // one table per plot: the open one comes forward
    open->activateWindow();
    return;
  }
  auto* table = new DataPopup(this, PlottedData{content_.x, content_.y, content_.x_label, content_.y_label,
                                                content_.data_speed, content_.title, content_.file_stem});
  table->show();
}

}  // namespace quellis
