#pragma once
// Fewer ticks where a plot is small: after every layout of the figure, an
// axis whose tick labels would touch gets one tick fewer (two at least), and
// one with ample room gets one more again, up to the usual five.
class QCustomPlot;

namespace plot {

void keep_tick_labels_apart(QCustomPlot* figure);

}  // namespace plot
