#pragma once
// Figure layouts: a grid of styled axes boxes, a figure title above everything,
// titles above single boxes, and finding the box under the pointer.
#include <vector>

#include <QPointF>
#include <QString>

class QCustomPlot;
class QCPAxisRect;
class QCPTextElement;

namespace plot {

// Clears the figure and fills it with rows x cols styled axes boxes, in reading order.
std::vector<QCPAxisRect*> create_subplots(QCustomPlot* plot, int rows, int cols);

// The title above all boxes (replaced when set again).
QCPTextElement* set_figure_title(QCustomPlot* plot, const QString& text, double point_size = 12.0);

// The title directly above one box (replaced when set again).
QCPTextElement* set_axes_title(QCPAxisRect* rect, const QString& text, double point_size = 12.0);

// The visible axes box whose plotting area holds the point, or nullptr.
QCPAxisRect* visible_axes_at(QCustomPlot* plot, const QPointF& pos);

}  // namespace plot
