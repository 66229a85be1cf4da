#include "orvanta/reports/documents/sketch_text_measure.h"

#include <QFontMetricsF>
#include <QImage>

#include "orvanta/drawing_engine/sketch_painter.h"

namespace orvanta {

TextExtent measure_sketch_text(const std::string& text, const drawing::Font& font) {
  // A device of 96 dots per inch, as render_sketch paints on.
  static const QImage device = [] {
    QImage image(1, 1, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    return image;
  }();
  const QFontMetricsF metrics(drawing::to_qfont(font, device.logicalDpiY()), &device);
  return {metrics.horizontalAdvance(QString::fromStdString(text)), metrics.height()};
}

}  // namespace orvanta
