#include "orvanta/studies/study_plot.h"

#include <algorithm>
#include <cmath>

#include <qcustomplot.h>

#include "common/plot/plot_style.h"
#include "common/plot/png_export.h"
#include "common/plot/subplots.h"
#include "common/ui/dialogs.h"
#include "orvanta/studies/content/wrap_words.h"
#include "orvanta/window_kit/qt_text.h"

namespace orvanta {
namespace {

constexpr double curve_width_pt = 2.0;
constexpr double curve_marker_pt = 3.0;
constexpr double saved_dpi = 300.0;
constexpr std::size_t message_chars = 70;

QCPAxisRect* fresh_axes(QCustomPlot* plot) {
  plot::style_figure(plot);
  return plot::create_subplots(plot, 1, 1).front();
}

void add_speed_series(QCPAxisRect* rect, const StudyPlotContent& c) {
  plot::LineStyle curve;
  curve.colour = plot::cycle_colour(0);
  curve.width_pt = curve_width_pt;
  curve.markers = c.curve_markers;
  curve.marker_size_pt = curve_marker_pt;
  curve.name = to_qstring(speed_curve_label);
  plot::add_line(rect, c.x, c.speed, curve);

  plot::LineStyle marker;
  marker.colour = plot::cycle_colour(1);
  marker.markers = true;
  marker.marker_size_pt = std::sqrt(c.marker_area_pt2);  // diameter from the marker area
  marker.pen_style = Qt::NoPen;
  marker.name = to_qstring(marker_label);
  plot::add_line(rect, {c.marker_x}, {c.marker_y}, marker);
}

// The mass on the right axis, which scales to its own data.
QCPCurve* add_mass_series(QCPAxisRect* rect, const StudyPlotContent& c) {
  QCPAxis* right = plot::twin_y_axis(rect);
  plot::LineStyle style;
  style.colour = plot::cycle_colour(2);
  style.width_pt = curve_width_pt;
  style.pen_style = Qt::DashLine;
  style.name = to_qstring(mass_curve_label);
  QCPCurve* mass = plot::add_line(rect, c.x, c.mass, style);
  mass->setValueAxis(right);
  right->setLabel(to_qstring(mass_axis_label));
  right->rescale();
  right->scaleRange(1.1, right->range().center());  // 5 % on either side
  return mass;
}

// A legend in `corner` listing only the given curves. plot::add_legend hands out
// the plot's main legend for its first axes box; a further legend in that box is
// asked for while the main one is set aside, so it is a new one with the same look.
void add_legend_of(QCPAxisRect* rect, Qt::Alignment corner, const std::vector<QCPAbstractPlottable*>& listed) {
  QCustomPlot* plot = rect->parentPlot();
  QCPLegend* main = plot->legend;
  const bool main_in_use = main && main->itemCount() > 0;
  if (main_in_use) plot->legend = nullptr;
  QCPLegend* legend = plot::add_legend(rect, corner);
  if (main_in_use) plot->legend = main;
  for (QCPAbstractPlottable* p : rect->plottables()) {
    if (std::find(listed.begin(), listed.end(), p) == listed.end()) p->removeFromLegend(legend);
  }
}

}  // namespace

void draw_study_plot(QCustomPlot* plot, const StudyPlotContent& content) {
  QCPAxisRect* rect = fresh_axes(plot);
  add_speed_series(rect, content);
  plot::set_axis_labels(rect, to_qstring(content.x_label), to_qstring(speed_axis_label));
  plot::set_axes_title(rect, to_qstring(content.title));
  plot::show_grid(rect);
  plot::autoscale(rect);
  const QList<QCPAbstractPlottable*> speed_side = rect->plottables();
  QCPCurve* mass = add_mass_series(rect, content);
  add_legend_of(rect, Qt::AlignTop | Qt::AlignLeft, {speed_side.begin(), speed_side.end()});
  add_legend_of(rect, Qt::AlignBottom | Qt::AlignRight, {mass});
  plot->replot();
}

void draw_study_failure(QCustomPlot* plot, const std::string& message) {
  QCPAxisRect* rect = fresh_axes(plot);
  QCPItemText* text = plot::add_centered_text(rect, to_qstring(wrap_words(message, message_chars)), 10.0);
  text->setObjectName("failure_message");
  text->setTextAlignment(Qt::AlignCenter);
  // Empty axes span 0 to 1, as before any data.
  rect->axis(QCPAxis::atBottom)->setRange(0, 1);
  rect->axis(QCPAxis::atLeft)->setRange(0, 1);
  plot->replot();
}

void save_study_plot(QWidget* parent, QCustomPlot* plot) {
  const QString path =
      ui::ask_save_path(parent, {"Snimi Parametric Study graf", QString(), "PNG slika (*.png)", "png"});
  if (path.isEmpty()) return;
  QString error;
  if (plot::export_png(plot, path, saved_dpi, &error)) {
    ui::show_info(parent, "Snimanje grafa", "Graf je uspešno sačuvan:\n" + path);
  } else {
    ui::show_error(parent, "Greška", "Nije moguće snimiti graf:\n" + error);
  }
}

}  // namespace orvanta
