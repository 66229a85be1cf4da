#include "orvanta/modules/gamma_window.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <qcustomplot.h>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include "common/plot/navigation_toolbar.h"
#include "common/plot/plot_style.h"
#include "common/plot/subplots.h"
#include "orvanta/module_frame/module_window.h"
#include "orvanta/modules/gamma_annotation.h"
#include "orvanta/presentation/gamma/gamma_legend_placement.h"
#include "orvanta/window_kit/managed_toplevel.h"
#include "orvanta/window_kit/qt_text.h"
#include "orvanta/window_kit/styled_widgets.h"

namespace orvanta {

namespace {

constexpr double kFigureWidthIn = 9.0;
constexpr double kFigureHeightIn = 6.5;
constexpr double kLegendPadPt = 5.0;  // half the legend font size
const QString gamma_window_kind = QStringLiteral("gamma_window");
constexpr const char* gamma_out_of_date_text =
    "Ulazi modula su promenjeni posle crtanja: graf prikazuje prethodne ulaze. Pritisni 📈 Graf gamma za novi graf.";

// A line of the window's own across its width (the wing it shows, a notice).
QLabel* notice_label(const std::string& text, const QString& name, QWidget* parent) {
  auto* label = new QLabel(to_qstring(text), parent);
  label->setObjectName(name);
  label->setFont(styled::font(9, true));
  label->setWordWrap(true);
  label->setContentsMargins(10, 4, 10, 4);
  return label;
}

QLabel* band_label(const GammaBandLine& line, QWidget* parent) {
  auto* label = new QLabel(to_qstring(line.text), parent);
  label->setFont(styled::font(line.size, line.bold));
  label->setStyleSheet(
      QString("QLabel { background-color: %1; color: %2; }").arg(to_qstring(line.background), to_qstring(line.colour)));
  return label;
}

QFrame* make_band(const GammaBand& band, QWidget* parent, const QString& name) {
  auto* frame = new QFrame(parent);
  frame->setObjectName(name);
  styled::fill_background(frame, to_qstring(band.background));
  auto* layout = new QVBoxLayout(frame);
  layout->setContentsMargins(band.padding, band.padding, band.padding, band.padding);
  layout->setSpacing(band.line_gap);
  for (const GammaBandLine& line : band.lines) layout->addWidget(band_label(line, frame), 0, Qt::AlignLeft);
  return frame;
}

// Pixel positions of the curve and the markers, for the legend placement.
void data_in_pixels(QCPAxisRect* rect, const GammaPlot& content, std::vector<std::vector<PixelPoint>>& lines,
                    std::vector<PixelPoint>& points) {
  QCPAxis* x = rect->axis(QCPAxis::atBottom);
  QCPAxis* y = rect->axis(QCPAxis::atLeft);
  std::vector<PixelPoint> curve;
  for (std::size_t i = 0; i < content.gamma.size() && i < content.speed.size(); ++i) {
    curve.push_back({x->coordToPixel(content.gamma[i]), y->coordToPixel(content.speed[i])});
  }
  lines = {curve};
  points.clear();
  for (const GammaMarker& marker : content.markers) {
    points.push_back({x->coordToPixel(marker.x), y->coordToPixel(marker.y)});
  }
}

PixelRect pixel_rect(const QRectF& rect) { return {rect.left(), rect.top(), rect.width(), rect.height()}; }

// Moves the legend to the place that covers least data, every time the plot is laid out.
void keep_legend_clear_of_data(QCustomPlot* plot, QCPAxisRect* rect, QCPLegend* legend, const GammaPlot& content) {
  QObject::connect(plot, &QCustomPlot::afterLayout, legend, [rect, legend, content]() {
    const PixelRect axes = pixel_rect(rect->rect());
    if (axes.width <= 0 || axes.height <= 0) return;
    std::vector<std::vector<PixelPoint>> lines;
    std::vector<PixelPoint> points;
    data_in_pixels(rect, content, lines, points);
    const QSizeF hint = legend->minimumOuterSizeHint();
    const PixelSize size{hint.width(), hint.height()};
    const double pad = plot::points_to_pixels(kLegendPadPt);
    const PixelRect place = legend_rect(best_legend_location(size, axes, pad, lines, points), size, axes, pad);
    QCPLayoutInset* inset = rect->insetLayout();
    inset->setInsetPlacement(0, QCPLayoutInset::ipFree);
    inset->setInsetRect(0, QRectF((place.left - axes.left) / axes.width, (place.top - axes.top) / axes.height,
                                  place.width / axes.width, place.height / axes.height));
    inset->update(QCPLayoutElement::upLayout);
  });
}

// The axis ranges of the plot as first drawn, the view the toolbar's home returns to.
struct HomeRanges {
  QCPRange x;
  QCPRange y;
};

// An annotation's items, forgotten when the plot deletes them.
struct TrackedAnnotation {
  QPointer<QCPItemTracer> point;
  QPointer<RoundedTextItem> text;
  QPointer<QCPItemLine> arrow;  // null also when the annotation has no arrow
};

void relayout(QCustomPlot* plot) {
  QCPLayoutGrid* layout = plot->plotLayout();
  layout->update(QCPLayoutElement::upPreparation);
  layout->update(QCPLayoutElement::upMargins);
  layout->update(QCPLayoutElement::upLayout);
}

// Where the axes show a data point when they span `x` and `y` (linear axes).
QPointF pixel_in_view(const QCPAxisRect* rect, const QCPRange& x, const QCPRange& y, const QPointF& data) {
  const QRectF box = rect->rect();
  return {box.left() + (data.x() - x.lower) / x.size() * box.width(),
          box.bottom() - (data.y() - y.lower) / y.size() * box.height()};
}

// How far the annotation boxes reach past the figure's edges, plus a small gap,
// when the axes show the home view.
QMargins annotation_overflow(QCustomPlot* plot, QCPAxisRect* rect, const HomeRanges& home,
                             const std::vector<TrackedAnnotation>& annotations) {
  constexpr double kGap = 4;
  const QRectF figure = plot->viewport();
  double left = 0, top = 0, right = 0, bottom = 0;
  for (const TrackedAnnotation& annotation : annotations) {
    if (!annotation.point || !annotation.text) continue;
    // The box keeps its offset from its point wherever the point is drawn.
    const QPointF point = annotation.point->position->pixelPosition();
    const QPointF at_home = pixel_in_view(rect, home.x, home.y, annotation.point->position->coords());
    const QRectF area = QRectF(annotation.text->topLeft->pixelPosition(), annotation.text->bottomRight->pixelPosition())
                            .translated(at_home - point);
    left = std::max(left, figure.left() + kGap - area.left());
    top = std::max(top, figure.top() + kGap - area.top());
    right = std::max(right, area.right() - figure.right() + kGap);
    bottom = std::max(bottom, area.bottom() - figure.bottom() + kGap);
  }
  auto px = [](double v) { return static_cast<int>(std::ceil(v)); };
  return {px(left), px(top), px(right), px(bottom)};
}

// An annotation is drawn only while its point is in view; a box whose point
// lies outside would float over the margins with its arrow pointing nowhere.
void show_annotations_in_view(QCPAxisRect* rect, const std::vector<TrackedAnnotation>& annotations) {
  const QCPRange x = rect->axis(QCPAxis::atBottom)->range();
  const QCPRange y = rect->axis(QCPAxis::atLeft)->range();
  for (const TrackedAnnotation& annotation : annotations) {
    if (!annotation.point || !annotation.text) continue;
    const QPointF point = annotation.point->position->coords();
    const bool in_view = x.contains(point.x()) && y.contains(point.y());
    annotation.text->setVisible(in_view);
    if (annotation.arrow) annotation.arrow->setVisible(in_view);
  }
}

// Widens the axes margins, at every layout, just enough for every annotation
// box to lie inside the figure in the home view: a box below or beside its
// point may reach past the axes' edges. The room is that of the home view
// whatever the axes show, so zooming and panning never move the axes box
// (measured in the current view, a zoom that leaves an annotated point far
// outside would push the margins past the figure and mirror the axes).
void keep_annotations_inside(QCustomPlot* plot, QCPAxisRect* rect, const HomeRanges& home,
                             const std::vector<BoxedAnnotation>& boxed) {
  std::vector<TrackedAnnotation> annotations;
  for (const BoxedAnnotation& a : boxed) annotations.push_back({a.point, a.text, a.arrow});
  const QMargins base = rect->minimumMargins();
  auto adjusting = std::make_shared<bool>(false);
  QObject::connect(plot, &QCustomPlot::afterLayout, rect, [plot, rect, home, annotations, base, adjusting]() {
    if (*adjusting) return;
    *adjusting = true;
    show_annotations_in_view(rect, annotations);
    rect->setMinimumMargins(base);
    relayout(plot);
    const QMargins overflow = annotation_overflow(plot, rect, home, annotations);
    const QSize figure = plot->viewport().size();
    if (!overflow.isNull() && figure.width() > 200 && figure.height() > 200) {
      rect->setMinimumMargins(rect->margins() + overflow);
      relayout(plot);
    }
    *adjusting = false;
  });
}

QWidget* make_plot_area(const GammaPlot& content, QWidget* parent) {
  auto* frame = new QFrame(parent);
  styled::fill_background(frame, colours::theme_frame);
  auto* layout = new QVBoxLayout(frame);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* plot = new QCustomPlot(frame);
  plot->setObjectName("gamma_plot");
  plot->resize(plot::inches_to_pixels(kFigureWidthIn), plot::inches_to_pixels(kFigureHeightIn));
  draw_gamma_plot(plot, content);
  layout->addWidget(plot, 1);
  layout->addWidget(new plot::NavigationToolbar(plot, frame));
  return frame;
}

}  // namespace

void draw_gamma_plot(QCustomPlot* plot, const GammaPlot& content) {
  plot::style_figure(plot);
  QCPAxisRect* rect = plot::create_subplots(plot, 1, 1).front();

  plot::LineStyle curve;
  curve.colour = plot::cycle_colour(0);
  curve.width_pt = content.curve_width_pt;
  curve.name = to_qstring(content.curve_label);
  plot::add_line(rect, content.gamma, content.speed, curve);
  for (std::size_t i = 0; i < content.markers.size(); ++i) {
    const GammaMarker& marker = content.markers[i];
    plot::LineStyle style;
    style.colour = plot::cycle_colour(static_cast<int>(i) + 1);
    style.markers = true;
    style.marker_size_pt = std::sqrt(marker.area_pt2);  // diameter from the marker area
    style.pen_style = Qt::NoPen;
    style.name = to_qstring(marker.label);
    plot::add_line(rect, {marker.x}, {marker.y}, style);
  }

  plot::set_axis_labels(rect, to_qstring(content.x_label), to_qstring(content.y_label));
  plot::set_axes_title(rect, to_qstring(content.title));
  plot::show_grid(rect);
  plot::autoscale(rect);
  const HomeRanges home{rect->axis(QCPAxis::atBottom)->range(), rect->axis(QCPAxis::atLeft)->range()};
  std::vector<BoxedAnnotation> annotations;
  for (const GammaAnnotation& annotation : content.annotations) {
    annotations.push_back(add_boxed_annotation(rect, annotation));
  }
  keep_annotations_inside(plot, rect, home, annotations);
  keep_legend_clear_of_data(plot, rect, plot::add_legend(rect), content);
  plot->replot();
}

QWidget* open_gamma_window(const Owner& owner, const GammaWindowContent& content) {
  QWidget* window = managed_toplevel(owner, to_qstring(content.window_title),
                                     {.geometry = "980x760", .minsize = QSize(900, 700), .kind = gamma_window_kind});
  auto* layout = new QVBoxLayout(window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(make_band(content.header, window, "gamma_header"));

  auto* middle = new QVBoxLayout;
  middle->setContentsMargins(10, 0, 10, 10);
  middle->addWidget(make_plot_area(content.plot, window));
  layout->addLayout(middle, 1);

  if (content.footer) {
    auto* bottom = new QVBoxLayout;
    bottom->setContentsMargins(10, 0, 10, 10);
    bottom->addWidget(make_band(*content.footer, window, "gamma_footer"));
    layout->addLayout(bottom);
  }
  window->show();
  return window;
}

QWidget* show_gamma_window(ModuleWindow& module, const GammaWindowContent& content, const std::string& wing) {
  QWidget* previous = open_window_of_kind(&module, gamma_window_kind);
  const QRect geometry = previous ? previous->geometry() : QRect();
  if (previous) previous->close();
  QWidget* window = open_gamma_window(&module, content);
  if (previous) window->setGeometry(geometry);
  auto* layout = static_cast<QVBoxLayout*>(window->layout());
  layout->insertWidget(1, notice_label(wing, "gamma_wing", window));
  QLabel* out_of_date = notice_label(gamma_out_of_date_text, "gamma_out_of_date", window);
  out_of_date->setStyleSheet(QStringLiteral("QLabel { background-color: #f59e0b; color: #111827; }"));
  out_of_date->hide();
  layout->insertWidget(1, out_of_date);
  module.on_inputs_changed(window, [out_of_date] { out_of_date->show(); });
  window->raise();
  return window;
}

}  // namespace orvanta
