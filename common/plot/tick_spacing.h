#pragma once
// Fewer ticks where a plot is small: after every layout of the figure, an
// axis whose tick labels would touch gets one tick fewer, down to one, and
// then its labels are not painted; one with ample room gets them back, then
// one tick more again, up to the usual five.
class QCustomPlot;

namespace plot {

void keep_tick_labels_apart(QCustomPlot* figure);

}  // namespace plot
