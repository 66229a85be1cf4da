#pragma once
// The colours a vertical scroll bar is drawn in, read from its pixels: the
// groove at its left edge and the handle near its top (the bar at the top).
#include <QColor>
#include <QImage>
#include <QScrollBar>

namespace test_support {

struct ScrollBarColours {
  QString groove;
  QString handle;
};

inline ScrollBarColours drawn_colours(QScrollBar* bar) {
  bar->setValue(0);
  const QImage image = bar->grab().toImage();
  return {image.pixelColor(0, image.height() / 2).name(), image.pixelColor(image.width() / 2, 14).name()};
}

}  // namespace test_support
