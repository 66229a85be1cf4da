#include "common/plot/subplots.h"

#include <tuple>

#include <qcustomplot.h>

#include "common/plot/plot_style.h"

namespace plot {
namespace {

// A title lined up with its box through the box's margin group without
// widening it. A plain text element offers its current margin as what it
// needs, so the group's margins could grow (wider tick labels while zoomed)
// but never shrink again, and the box would not come home to its first size.
class Title : public QCPTextElement {
 public:
  using QCPTextElement::QCPTextElement;

 protected:
  int calculateAutoMargin(QCP::MarginSide side) override { return QCP::getMarginValue(minimumMargins(), side); }
};

QFont title_font(double point_size) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPointSizeF(point_size);
  return font;
}

// The text element named `object_name` in the row above `row` of a one-column grid,
// made (in a new row) when missing.
QCPTextElement* title_above(QCPLayoutGrid* grid, int row, const QString& object_name) {
  if (row > 0) {
    if (auto* existing = qobject_cast<QCPTextElement*>(grid->element(row - 1, 0));
        existing && existing->objectName() == object_name) {
      return existing;
    }
  }
  grid->insertRow(row);
  auto* title = new Title(grid->parentPlot());
  title->setObjectName(object_name);
  grid->addElement(row, 0, title);
  return title;
}

int row_of(QCPLayoutGrid* grid, QCPLayoutElement* element) {
  for (int i = 0; i < grid->elementCount(); ++i) {
    if (grid->elementAt(i) == element) {
      int row = 0;
      int col = 0;
      grid->indexToRowCol(i, row, col);
      return row;
    }
  }
  return 0;
}

}  // namespace

std::vector<QCPAxisRect*> create_subplots(QCustomPlot* plot, int rows, int cols) {
  plot->clearItems();
  plot->clearPlottables();
  plot->plotLayout()->clear();
  plot->plotLayout()->simplify();
  auto* body = new QCPLayoutGrid;
  plot->plotLayout()->addElement(0, 0, body);
  body->setRowSpacing(10);
  body->setColumnSpacing(10);
  // One margin group keeps every box the same size and aligned in rows and columns.
  auto* margins = new QCPMarginGroup(plot);
  std::vector<QCPAxisRect*> boxes;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      auto* cell = new QCPLayoutGrid;
      body->addElement(r, c, cell);
      auto* rect = new QCPAxisRect(plot);
      cell->addElement(0, 0, rect);
      style_axes(rect);
      rect->setMarginGroup(QCP::msAll, margins);
      boxes.push_back(rect);
    }
  }
  return boxes;
}

QCPTextElement* set_figure_title(QCustomPlot* plot, const QString& text, double point_size) {
  QCPLayoutGrid* grid = plot->plotLayout();
  if (grid->columnCount() != 1) {
    // A multi-column top level: move it into one cell so the title can span it.
    auto* body = new QCPLayoutGrid;
    std::vector<std::tuple<int, int, QCPLayoutElement*>> moved;
    for (int r = 0; r < grid->rowCount(); ++r)
      for (int c = 0; c < grid->columnCount(); ++c)
        if (auto* e = grid->element(r, c)) moved.emplace_back(r, c, e);
    for (auto& [r, c, e] : moved) grid->take(e);
    grid->simplify();
    for (auto& [r, c, e] : moved) body->addElement(r, c, e);
    grid->addElement(0, 0, body);
  }
  auto* existing = qobject_cast<QCPTextElement*>(grid->element(0, 0));
  QCPTextElement* title = (existing && existing->objectName() == QLatin1String("figure_title"))
                              ? existing
                              : title_above(grid, 0, QStringLiteral("figure_title"));
  title->setText(text);
  title->setFont(title_font(point_size));
  return title;
}

QCPTextElement* set_axes_title(QCPAxisRect* rect, const QString& text, double point_size) {
  auto* grid = qobject_cast<QCPLayoutGrid*>(rect->layout());
  QCPTextElement* title = title_above(grid, row_of(grid, rect), QStringLiteral("axes_title"));
  // Centred over the plotting area, not over the tick labels.
  QCPMarginGroup* sides = rect->marginGroup(QCP::msLeft);
  if (!sides) {
    sides = new QCPMarginGroup(rect->parentPlot());
    rect->setMarginGroup(QCP::msLeft | QCP::msRight, sides);
  }
  title->setMarginGroup(QCP::msLeft | QCP::msRight, sides);
  // A long title must not widen its column: the columns of a grid stay equal.
  title->setMinimumSize(1, 0);
  title->setText(text);
  title->setFont(title_font(point_size));
  return title;
}

QCPAxisRect* visible_axes_at(QCustomPlot* plot, const QPointF& pos) {
  for (QCPAxisRect* rect : plot->axisRects()) {
    if (rect->visible() && rect->rect().contains(pos.toPoint())) return rect;
  }
  return nullptr;
}

}  // namespace plot
