#include "common/plot/png_export.h"

#include <cmath>

#include <QSaveFile>
#include <qcustomplot.h>

#include "common/plot/plot_style.h"

namespace plot {

QImage render_image(QCustomPlot* plot, double dpi) {
  const double scale = dpi / figure_dpi;
  QImage image = plot->toPixmap(plot->width(), plot->height(), scale).toImage();
  const int dots_per_meter = static_cast<int>(std::lround(dpi / 0.0254));
  image.setDotsPerMeterX(dots_per_meter);
  image.setDotsPerMeterY(dots_per_meter);
  return image;
}

bool export_png(QCustomPlot* plot, const QString& path, double dpi, QString* error) {
  const QImage image = render_image(plot, dpi);
  QSaveFile file(path);
  const auto fail = [&](const QString& reason) {
    file.cancelWriting();
    if (error) *error = reason;
    return false;
  };
  if (!file.open(QIODevice::WriteOnly)) return fail(file.errorString());
  if (!image.save(&file, "PNG")) {
    return fail(file.error() != QFileDevice::NoError ? file.errorString() : QStringLiteral("The image could not be encoded."));
  }
  if (!file.commit()) {
    if (error) *error = file.errorString();
    return false;
  }
  return true;
}

}  // namespace plot
