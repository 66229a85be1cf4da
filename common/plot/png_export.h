#pragma once
// PNG images of a plot at a chosen resolution, written so that a failure never
// leaves a partly written file in place.
#include <QImage>
#include <QString>

class QCustomPlot;

namespace plot {

// The plot as shown, rendered at `dpi` dots per inch (its widget size is taken at the
// layout resolution of 100 dots per inch) with the resolution stored in the image.
QImage render_image(QCustomPlot* plot, double dpi);

// Writes the rendered plot as a PNG file; false with the reason in `error` on failure.
bool export_png(QCustomPlot* plot, const QString& path, double dpi, QString* error = nullptr);

}  // namespace plot
