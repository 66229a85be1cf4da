#include "common/plot/plot_style.h"

#include <cmath>
#include <limits>

#include <qcustomplot.h>

#include "common/plot/colour_contrast.h"

namespace plot {
namespace {

const QString font_family = QStringLiteral("DejaVu Sans");
constexpr double tick_font_pt = 10.0;
constexpr double label_font_pt = 10.0;

QFont plot_font(double point_size) {
  QFont font(font_family);
  font.setPointSizeF(point_size);
  return font;
}

void style_axis(QCPAxis* axis) {
  const QPen edge = make_pen(Qt::black, 0.8);
  axis->setBasePen(edge);
  axis->setTickPen(edge);
  axis->setSubTicks(false);
  axis->setTickLengthIn(0);
  axis->setTickLengthOut(static_cast<int>(std::lround(points_to_pixels(3.5))));
  axis->setTickLabelFont(plot_font(tick_font_pt));
  axis->setLabelFont(plot_font(label_font_pt));
  axis->setNumberFormat("g");
  axis->setNumberPrecision(6);
  axis->grid()->setVisible(false);
  axis->grid()->setSubGridVisible(false);
  axis->grid()->setZeroLinePen(Qt::NoPen);
}

// A plain edge that mirrors the range of its partner axis.
void make_plain_edge(QCPAxis* edge, QCPAxis* partner) {
  edge->setVisible(true);
  edge->setTicks(false);
  edge->setTickLabels(false);
  edge->setRange(partner->range());
  QObject::connect(partner, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), edge,
                   qOverload<const QCPRange&>(&QCPAxis::setRange));
}

struct Limits {
  double lower = std::numeric_limits<double>::infinity();
  double upper = -std::numeric_limits<double>::infinity();
  void add(double value) {
    if (!std::isfinite(value)) return;
    lower = std::min(lower, value);
    upper = std::max(upper, value);
  }
  bool empty() const { return lower > upper; }
};

// Padded limits; a single value is widened by 5 % of itself (or to +-0.05 at zero) first.
QCPRange padded(Limits limits) {
  if (limits.empty()) return QCPRange(0.0, 1.0);
  double lo = limits.lower;
  double hi = limits.upper;
  if (hi - lo <= 1e-12 * std::max(std::abs(lo), std::abs(hi))) {
    if (lo == 0.0 && hi == 0.0) {
      lo = -0.05;
      hi = 0.05;
    } else {
      lo -= 0.05 * std::abs(lo);
      hi += 0.05 * std::abs(hi);
    }
  }
  const double margin = 0.05 * (hi - lo);
  return QCPRange(lo - margin, hi + margin);
}

}  // namespace

const std::vector<QColor>& default_colour_cycle() {
  static const std::vector<QColor> cycle = {QColor("#1f77b4"), QColor("#ff7f0e"), QColor("#2ca02c"), QColor("#d62728"),
                                            QColor("#9467bd"), QColor("#8c564b"), QColor("#e377c2"), QColor("#7f7f7f"),
                                            QColor("#bcbd22"), QColor("#17becf")};
  return cycle;
}

QColor cycle_colour(int index) {
  const auto& cycle = default_colour_cycle();
  const int n = static_cast<int>(cycle.size());
  return readable_on(cycle[static_cast<std::size_t>(((index % n) + n) % n)], Qt::white);
}

QPen make_pen(const QColor& colour, double width_pt, Qt::PenStyle style, double opacity) {
  QColor c = colour;
  c.setAlphaF(static_cast<float>(opacity * colour.alphaF()));
  QPen pen(c, points_to_pixels(width_pt), style);
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

void style_figure(QCustomPlot* plot, const QColor& face) {
  plot->setBackground(face);
  plot->setLocale(QLocale::c());
  plot->setFont(plot_font(label_font_pt));
  plot->setAntialiasedElements(QCP::aePlottables | QCP::aeItems | QCP::aeLegendItems);
  plot->setInteractions(QCP::Interactions());
  plot->plotLayout()->setRowSpacing(8);
  plot->plotLayout()->setColumnSpacing(8);
}

void style_axes(QCPAxisRect* rect) {
  rect->setBackground(Qt::white);
  for (QCPAxis* axis : rect->axes()) style_axis(axis);
  rect->axis(QCPAxis::atBottom)->setVisible(true);
  rect->axis(QCPAxis::atLeft)->setVisible(true);
  make_plain_edge(rect->axis(QCPAxis::atTop), rect->axis(QCPAxis::atBottom));
  make_plain_edge(rect->axis(QCPAxis::atRight), rect->axis(QCPAxis::atLeft));
}

QCPAxis* twin_y_axis(QCPAxisRect* rect) {
  QCPAxis* left = rect->axis(QCPAxis::atLeft);
  QCPAxis* right = rect->axis(QCPAxis::atRight);
  QObject::disconnect(left, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), right,
                      qOverload<const QCPRange&>(&QCPAxis::setRange));
  right->setVisible(true);
  right->setTicks(true);
  right->setTickLabels(true);
  return right;
}

void show_grid(QCPAxisRect* rect, double opacity) {
  for (QCPAxis* axis : {rect->axis(QCPAxis::atBottom), rect->axis(QCPAxis::atLeft)}) {
    axis->grid()->setVisible(true);
    axis->grid()->setPen(make_pen(QColor("#b0b0b0"), 0.8, Qt::SolidLine, opacity));
  }
}

void set_axis_labels(QCPAxisRect* rect, const QString& x_label, const QString& y_label) {
  rect->axis(QCPAxis::atBottom)->setLabel(x_label);
  rect->axis(QCPAxis::atLeft)->setLabel(y_label);
}

QCPCurve* add_line(QCPAxisRect* rect, const std::vector<double>& x, const std::vector<double>& y,
                   const LineStyle& style) {
  QCustomPlot* plot = rect->parentPlot();
  const QColor colour = style.colour.isValid() ? style.colour : cycle_colour(plot->plottableCount());
  auto* curve = new QCPCurve(rect->axis(QCPAxis::atBottom), rect->axis(QCPAxis::atLeft));
  const std::size_t n = std::min(x.size(), y.size());
  QVector<double> keys(static_cast<qsizetype>(n));
  QVector<double> values(static_cast<qsizetype>(n));
  for (std::size_t i = 0; i < n; ++i) {
    const bool gap = std::isnan(x[i]) || std::isnan(y[i]);
    keys[static_cast<qsizetype>(i)] = gap ? qQNaN() : x[i];
    values[static_cast<qsizetype>(i)] = gap ? qQNaN() : y[i];
  }
  curve->setData(keys, values);
  curve->setPen(make_pen(colour, style.width_pt, style.pen_style));
  if (style.markers) {
    curve->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCircle, QPen(colour, 1.0), QBrush(colour),
                                           points_to_pixels(style.marker_size_pt)));
  }
  curve->setName(style.name);
  return curve;
}

QCPItemStraightLine* add_vertical_line(QCPAxisRect* rect, double x, const QPen& pen) {
  auto* line = new QCPItemStraightLine(rect->parentPlot());
  line->setClipAxisRect(rect);
  for (QCPItemPosition* point : {line->point1, line->point2}) {
    point->setAxes(rect->axis(QCPAxis::atBottom), rect->axis(QCPAxis::atLeft));
  }
  line->point1->setCoords(x, 0.0);
  line->point2->setCoords(x, 1.0);
  line->setPen(pen);
  return line;
}

QCPItemRect* add_vertical_span(QCPAxisRect* rect, double x_from, double x_to, const QColor& fill) {
  auto* span = new QCPItemRect(rect->parentPlot());
  span->setClipAxisRect(rect);
  span->setLayer(rect->layer());  // the box's own layer: a lower one is hidden by the box's background
  for (QCPItemPosition* corner : {span->topLeft, span->bottomRight}) {
    corner->setAxes(rect->axis(QCPAxis::atBottom), rect->axis(QCPAxis::atLeft));
    corner->setAxisRect(rect);
    corner->setTypeX(QCPItemPosition::ptPlotCoords);
    corner->setTypeY(QCPItemPosition::ptAxisRectRatio);
  }
  span->topLeft->setCoords(x_from, 0.0);
  span->bottomRight->setCoords(x_to, 1.0);
  span->setPen(Qt::NoPen);
  span->setBrush(fill);
  return span;
}

QCPItemStraightLine* add_horizontal_line(QCPAxisRect* rect, double y, const QPen& pen) {
  auto* line = new QCPItemStraightLine(rect->parentPlot());
  line->setClipAxisRect(rect);
  for (QCPItemPosition* point : {line->point1, line->point2}) {
    point->setAxes(rect->axis(QCPAxis::atBottom), rect->axis(QCPAxis::atLeft));
  }
  line->point1->setCoords(0.0, y);
  line->point2->setCoords(1.0, y);
  line->setPen(pen);
  return line;
}

namespace {

// A padded note in the box, its position types still to be chosen.
QCPItemText* note(QCPAxisRect* rect, const QString& text, double point_size, Qt::Alignment anchor) {
  auto* item = new QCPItemText(rect->parentPlot());
  item->setClipAxisRect(rect);
  item->position->setAxes(rect->axis(QCPAxis::atBottom), rect->axis(QCPAxis::atLeft));
  item->position->setAxisRect(rect);
  item->setPositionAlignment(anchor);
  item->setPadding(QMargins(4, 2, 4, 2));
  item->setFont(plot_font(point_size));
  item->setText(text);
  return item;
}

}  // namespace

QCPItemText* add_note_at_x(QCPAxisRect* rect, double x, double from_top, const QString& text, double point_size,
                           Qt::Alignment anchor) {
  QCPItemText* item = note(rect, text, point_size, anchor);
  item->position->setTypeX(QCPItemPosition::ptPlotCoords);
  item->position->setTypeY(QCPItemPosition::ptAxisRectRatio);
  item->position->setCoords(x, from_top);
  return item;
}

QCPItemText* add_note_at_y(QCPAxisRect* rect, double y, double from_left, const QString& text, double point_size,
                           Qt::Alignment anchor) {
  QCPItemText* item = note(rect, text, point_size, anchor);
  item->position->setTypeX(QCPItemPosition::ptAxisRectRatio);
  item->position->setTypeY(QCPItemPosition::ptPlotCoords);
  item->position->setCoords(from_left, y);
  return item;
}

QCPItemText* add_centered_text(QCPAxisRect* rect, const QString& text, double point_size) {
  auto* item = new QCPItemText(rect->parentPlot());
  item->setClipAxisRect(rect);
  item->position->setType(QCPItemPosition::ptAxisRectRatio);
  item->position->setAxisRect(rect);
  item->position->setCoords(0.5, 0.5);
  item->setPositionAlignment(Qt::AlignCenter);
  item->setFont(plot_font(point_size));
  item->setText(text);
  return item;
}

void autoscale(QCPAxisRect* rect) {
  Limits x_limits;
  Limits y_limits;
  for (QCPAbstractPlottable* plottable : rect->plottables()) {
    auto* curve = qobject_cast<QCPCurve*>(plottable);
    if (!curve) continue;
    for (const QCPCurveData& point : *curve->data()) {
      if (std::isnan(point.key) || std::isnan(point.value)) continue;
      x_limits.add(point.key);
      y_limits.add(point.value);
    }
  }
  rect->axis(QCPAxis::atBottom)->setRange(padded(x_limits));
  rect->axis(QCPAxis::atLeft)->setRange(padded(y_limits));
}

namespace {

// A legend lined up with its box through the box's margin group. It asks for
// no margin of its own: one that asked for its current margin would keep the
// group as wide as the widest tick labels ever shown (see the axes title).
class AlignedLegend : public QCPLegend {
 protected:
  int calculateAutoMargin(QCP::MarginSide side) override { return QCP::getMarginValue(minimumMargins(), side); }
};

// The legend's look, and the box's named lines as its entries.
void fill_legend(QCPLegend* legend, QCPAxisRect* rect) {
  legend->clearItems();
  legend->setVisible(true);
  legend->setFont(plot_font(label_font_pt));
  legend->setBrush(QColor(255, 255, 255, 204));
  legend->setBorderPen(QPen(QColor("#cccccc"), 1.0));
  for (QCPAbstractPlottable* plottable : rect->plottables()) {
    if (!plottable->name().isEmpty()) plottable->addToLegend(legend);
  }
}

}  // namespace

QCPLegend* add_legend(QCPAxisRect* rect, Qt::Alignment corner) {
  QCustomPlot* plot = rect->parentPlot();
  // The figure's own legend only where it sits in this box: the first legend
  // added to a new figure becomes the figure's, and a second box must not take it.
  const bool own = plot->legend && plot->legend->layout() == rect->insetLayout();
  QCPLegend* legend = own ? plot->legend : new QCPLegend;
  if (legend != plot->legend) {
    rect->insetLayout()->addElement(legend, corner);
    legend->setLayer(QLatin1String("legend"));
  } else {
    rect->insetLayout()->setInsetAlignment(0, corner);
  }
  fill_legend(legend, rect);
  return legend;
}

QCPLegend* add_legend_below(QCPAxisRect* rect) {
  auto* grid = qobject_cast<QCPLayoutGrid*>(rect->layout());
  if (!grid) return nullptr;
  auto* legend = new AlignedLegend;
  const int row = grid->rowCount();
  grid->addElement(row, 0, legend);
  grid->setRowStretchFactor(row, 0.001);  // as high as its entries, the rest stays the box's
  legend->setLayer(QLatin1String("legend"));
  legend->setFillOrder(QCPLayoutGrid::foColumnsFirst);
  fill_legend(legend, rect);
  legend->setBrush(Qt::NoBrush);
  legend->setBorderPen(Qt::NoPen);
  // Lined up with the plotting area, like the box's title.
  if (QCPMarginGroup* sides = rect->marginGroup(QCP::msLeft)) {
    legend->setAutoMargins(QCP::msLeft | QCP::msRight);
    legend->setMarginGroup(QCP::msLeft | QCP::msRight, sides);
  }
  return legend;
}

}  // namespace plot
