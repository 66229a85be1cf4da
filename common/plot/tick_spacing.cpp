#include "common/plot/tick_spacing.h"

#include <algorithm>

#include <qcustomplot.h>

namespace plot {
namespace {

constexpr int fewest_ticks = 1;  // the ticker still draws two or three where they fit
constexpr int usual_ticks = 5;
constexpr double gap_px = 6.0;  // between two labels

// The room a label takes along its axis.
double label_extent(const QCPAxis& axis, const QString& label) {
  const QFontMetricsF metrics(axis.tickLabelFont());
  return axis.orientation() == Qt::Horizontal ? metrics.horizontalAdvance(label) : metrics.height();
}

struct Spacing {
  double least_room = 1e9;  // the smallest distance between neighbouring ticks less what their labels need
  double widest = 0.0;      // the largest label extent
};

Spacing spacing_of(const QCPAxis& axis) {
  Spacing s;
  const QVector<double>& ticks = axis.tickVector();
  const QVector<QString>& labels = axis.tickVectorLabels();
  const int n = std::min(ticks.size(), labels.size());
  for (int i = 0; i < n; ++i) s.widest = std::max(s.widest, label_extent(axis, labels[i]));
  for (int i = 1; i < n; ++i) {
    const double distance = std::abs(axis.coordToPixel(ticks[i]) - axis.coordToPixel(ticks[i - 1]));
    const double needed = (label_extent(axis, labels[i]) + label_extent(axis, labels[i - 1])) / 2 + gap_px;
    s.least_room = std::min(s.least_room, distance - needed);
  }
  return s;
}

// Labels too close even at two ticks are not painted (they keep their place).
bool labels_hidden(const QCPAxis& axis) { return axis.tickLabelColor().alpha() == 0; }

void hide_labels(QCPAxis& axis, bool hidden) {
  QColor colour = axis.tickLabelColor();
  colour.setAlpha(hidden ? 0 : 255);
  axis.setTickLabelColor(colour);
}

// True when the axis' ticks or labels changed.
bool fit_ticks(QCPAxis& axis) {
  if (!axis.visible() || !axis.tickLabels()) return false;
  if (axis.tickVector().size() < 2) {  // a single label touches none
    if (!labels_hidden(axis)) return false;
    hide_labels(axis, false);
    return true;
  }
  QCPAxisTicker& ticker = *axis.ticker();
  const Spacing s = spacing_of(axis);
  if (labels_hidden(axis)) {
    if (s.least_room <= (s.widest + gap_px) / 2) return false;
    hide_labels(axis, false);  // room again, with some to spare
    return true;
  }
  if (s.least_room < 0 && ticker.tickCount() == fewest_ticks) {
    hide_labels(axis, true);
    return true;
  }
  int count = ticker.tickCount();
  if (s.least_room < 0) {
    count = std::max(fewest_ticks, count - 1);
  } else if (s.least_room > 2 * (s.widest + gap_px)) {
    count = std::min(usual_ticks, count + 1);  // room for a label between each pair
  }
  if (count == ticker.tickCount()) return false;
  ticker.setTickCount(count);
  return true;
}

}  // namespace

void keep_tick_labels_apart(QCustomPlot* figure) {
  QObject::connect(figure, &QCustomPlot::afterLayout, figure, [figure] {
    bool changed = false;
    for (QCPAxisRect* rect : figure->axisRects()) {
      if (!rect->visible()) continue;
      for (QCPAxis* axis : rect->axes()) changed = fit_ticks(*axis) || changed;
    }
    if (changed) figure->replot(QCustomPlot::rpQueuedReplot);
  });
}

}  // namespace plot
