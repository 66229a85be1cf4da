#pragma once
// Plot defaults in the look of the common scientific plotting style: a ten-colour
// cycle, framed axes with outward ticks, light grids, circle markers, lines that
// leave gaps at NaN values, and data limits padded by 5 %.
#include <vector>

#include <QColor>
#include <QPen>
#include <QString>

class QCustomPlot;
class QCPAxis;
class QCPAxisRect;
class QCPCurve;
class QCPItemRect;
class QCPItemStraightLine;
class QCPItemText;
class QCPLegend;

namespace plot {

// Resolution at which figure sizes in inches and line widths in points are laid out.
inline constexpr double figure_dpi = 100.0;

inline double points_to_pixels(double points) { return points * figure_dpi / 72.0; }
inline int inches_to_pixels(double inches) { return static_cast<int>(inches * figure_dpi + 0.5); }

const std::vector<QColor>& default_colour_cycle();
// Colour number `index` of the cycle, wrapping around, darkened where it
// would stand out too little from a white plot.
QColor cycle_colour(int index);

// Face colour, fonts, locale-independent tick labels, antialiasing; no mouse interactions.
void style_figure(QCustomPlot* plot, const QColor& face = Qt::white);

// A framed axes box: labelled bottom and left axes with outward ticks, plain top and
// right edges that follow them, no minor ticks, no grid.
void style_axes(QCPAxisRect* rect);

// Turns the right edge of a styled axes box into a second, independent y axis.
QCPAxis* twin_y_axis(QCPAxisRect* rect);

// Grid lines of the bottom and left axes in light grey at the given opacity.
void show_grid(QCPAxisRect* rect, double opacity = 1.0);

void set_axis_labels(QCPAxisRect* rect, const QString& x_label, const QString& y_label);

struct LineStyle {
  QColor colour;              // invalid: the next colour of the cycle
  double width_pt = 1.5;      // line width in points
  bool markers = false;       // filled circles at every point
  double marker_size_pt = 6;  // circle diameter in points
  Qt::PenStyle pen_style = Qt::SolidLine;
  QString name;  // legend entry; empty: not listed
};

// A line through the points in the given order; a NaN in x or y breaks the line.
QCPCurve* add_line(QCPAxisRect* rect, const std::vector<double>& x, const std::vector<double>& y,
                   const LineStyle& style = {});

// A vertical line across the whole axes box at data position x.
QCPItemStraightLine* add_vertical_line(QCPAxisRect* rect, double x, const QPen& pen);

// A band across the whole height of the axes box from data position x_from to
// x_to, filled with `fill`. It is drawn over what the box holds already and
// under what is added later: add it before the lines.
QCPItemRect* add_vertical_span(QCPAxisRect* rect, double x_from, double x_to, const QColor& fill);

// A pen from a colour, a width in points, a style and an opacity in [0, 1].
QPen make_pen(const QColor& colour, double width_pt, Qt::PenStyle style = Qt::SolidLine, double opacity = 1.0);

// A horizontal line across the whole axes box at data position y.
QCPItemStraightLine* add_horizontal_line(QCPAxisRect* rect, double y, const QPen& pen);

// A text in the middle of the axes box.
QCPItemText* add_centered_text(QCPAxisRect* rect, const QString& text, double point_size);

// A note clipped to the axes box, `anchor` saying which point of the text sits
// at the given place: at data position x and at a fraction of the box's height
// from its top edge, or at data position y and at a fraction of the box's width
// from its left edge. A note beside a vertical or horizontal line follows the
// line through zooms and pans along its data coordinate.
QCPItemText* add_note_at_x(QCPAxisRect* rect, double x, double from_top, const QString& text, double point_size,
                           Qt::Alignment anchor);
QCPItemText* add_note_at_y(QCPAxisRect* rect, double y, double from_left, const QString& text, double point_size,
                           Qt::Alignment anchor);

// Axis limits from the finite data of the box's lines, padded by 5 % on each side.
void autoscale(QCPAxisRect* rect);

// A legend in the box's corner listing its named lines.
QCPLegend* add_legend(QCPAxisRect* rect, Qt::Alignment corner = Qt::AlignTop | Qt::AlignRight);

// A legend in a row of its own below the axes box, its entries side by side, so
// that it never covers data. Expects a box made by create_subplots().
QCPLegend* add_legend_below(QCPAxisRect* rect);

}  // namespace plot
