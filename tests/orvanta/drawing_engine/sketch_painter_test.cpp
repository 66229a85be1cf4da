// The painter of display lists: colours, fonts at 96 dpi, text anchors and
// rotation, as drawn into small images. Expected pixels follow from the shapes
// made here; the font stand-ins are DejaVu where Segoe UI is missing.
#include "orvanta/drawing_engine/sketch_painter.h"

#include <gtest/gtest.h>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QRect>

#include "orvanta/drawing_engine/sketch_view.h"

namespace orvanta::drawing {
namespace {

Sketch blank(double w = 200, double h = 120) {
  Sketch sketch;
  sketch.width = w;
  sketch.height = h;
  sketch.background = "#000000";
  return sketch;
}

// The box of every pixel that is not the black background.
QRect ink_box(const QImage& image) {
  QRect box;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) > 60) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

TextShape text_at(Point at, Anchor anchor, double angle = 0) {
  TextShape text;
  text.at = at;
  text.text = "Torziona kutija";
  text.colour = "white";
  text.font = Font{"Segoe UI", 10, true};
  text.anchor = anchor;
  text.angle = angle;
  return text;
}

TEST(SketchPainter, ColoursByHexAndNameEmptyIsNone) {
  EXPECT_EQ(to_qcolor("#1e293b").name(), "#1e293b");
  EXPECT_EQ(to_qcolor("white").name(), "#ffffff");
  EXPECT_EQ(to_qcolor("red").name(), "#ff0000");
  EXPECT_FALSE(to_qcolor("").isValid());
}

TEST(SketchPainter, FontPointsAreNinetySixDpiPixelsOnAnyDevice) {
  // 12 pt at 96 dpi is 16 px; on a 1200 dpi device the point size shrinks to match.
  EXPECT_DOUBLE_EQ(to_qfont(Font{"Segoe UI", 12, false}, 96).pointSizeF(), 12);
  EXPECT_DOUBLE_EQ(to_qfont(Font{"Segoe UI", 12, false}, 1200).pointSizeF(), 12 * 96.0 / 1200);
}

TEST(SketchPainter, ImageHasTheSketchSizeAndBackground) {
  const QImage image = render_sketch(blank(210, 82));
  EXPECT_EQ(image.size(), QSize(210, 82));
  EXPECT_EQ(QColor(image.pixel(105, 41)), QColor("#000000"));
  EXPECT_EQ(render_sketch(blank(210, 82), 2.0).size(), QSize(420, 164));
}

TEST(SketchPainter, FilledRectangleWithOutline) {
  Sketch sketch = blank();
  RectShape rect;
  rect.p1 = {20, 20};
  rect.p2 = {100, 80};
  rect.fill = "#2563eb";
  rect.outline = "white";
  rect.width = 4;
  sketch.add(rect);
  const QImage image = render_sketch(sketch);
  EXPECT_EQ(QColor(image.pixel(60, 50)), QColor("#2563eb"));
  EXPECT_EQ(QColor(image.pixel(20, 50)), QColor("white"));
  EXPECT_EQ(QColor(image.pixel(10, 50)), QColor("#000000"));
}

TEST(SketchPainter, TextAnchorsPlaceTheBoxAroundThePoint) {
  struct Case {
    Anchor anchor;
    bool right_of;  // the ink lies right of x = 200
    bool left_of;   // ... or left of it
    bool below;     // below y = 60
    bool above;     // ... or above it
  };
  const Case cases[] = {
      {Anchor::NW, true, false, true, false},
      {Anchor::SE, false, true, false, true},
      {Anchor::W, true, false, false, false},
      {Anchor::N, false, false, true, false},
  };
  for (const Case& c : cases) {
    Sketch sketch = blank(400, 120);
    sketch.add(text_at({200, 60}, c.anchor));
    const QRect ink = ink_box(render_sketch(sketch));
    ASSERT_FALSE(ink.isEmpty());
    if (c.right_of) {
      EXPECT_GE(ink.left(), 199);
    }
    if (c.left_of) {
      EXPECT_LE(ink.right(), 201);
    }
    if (c.below) {
      EXPECT_GE(ink.top(), 59);
    }
    if (c.above) {
      EXPECT_LE(ink.bottom(), 61);
    }
    if (!c.right_of && !c.left_of) {
      EXPECT_LT(ink.left(), 200);
      EXPECT_GT(ink.right(), 200);
    }
    if (!c.below && !c.above) {
      EXPECT_LT(ink.top(), 60);
      EXPECT_GT(ink.bottom(), 60);
    }
  }
}

TEST(SketchPainter, RotatedTextReadsFromBottomToTop) {
  Sketch sketch = blank(120, 240);
  TextShape text = text_at({60, 120}, Anchor::Center, 90);
  sketch.add(text);
  const QRect ink = ink_box(render_sketch(sketch));
  EXPECT_GT(ink.height(), 2 * ink.width());
  // Counter-clockwise: the first letter (a tall capital) sits at the bottom.
  Sketch first_letter = blank(120, 240);
  text.text = "T";
  text.anchor = Anchor::W;  // the text starts at the anchor and runs upwards
  first_letter.add(text);
  const QRect t = ink_box(render_sketch(first_letter));
  EXPECT_LE(t.bottom(), 121);
  EXPECT_LT(t.top(), 115);
}

TEST(SketchPainter, DashesArePixelLengths) {
  Sketch sketch = blank(100, 20);
  LineShape line;
  line.points = {{0, 10}, {100, 10}};
  line.colour = "white";
  line.width = 3;
  line.dash = {7, 4};
  sketch.add(line);
  const QImage image = render_sketch(sketch);
  EXPECT_GT(qGray(image.pixel(3, 10)), 200);   // in the first dash
  EXPECT_LT(qGray(image.pixel(9, 10)), 60);    // in the first gap (7..11)
  EXPECT_GT(qGray(image.pixel(14, 10)), 200);  // second dash (11..18)
}

TEST(SketchPainter, ArrowheadsWidenTheLineEnds) {
  Sketch sketch = blank(100, 40);
  LineShape line;
  line.points = {{10, 20}, {90, 20}};
  line.colour = "white";
  line.width = 2;
  line.arrow = Arrow::Both;
  sketch.add(line);
  const QImage image = render_sketch(sketch);
  EXPECT_GT(qGray(image.pixel(81, 17)), 60);  // head beside the line near each end
  EXPECT_GT(qGray(image.pixel(18, 22)), 60);
  EXPECT_LT(qGray(image.pixel(50, 16)), 60);  // only the line in the middle
}

TEST(SketchPainter, TextKeepsItsSizeOnAHighResolutionDevice) {
  // A PDF page or print image: 300 dpi, the painter scaled to sketch pixels.
  Sketch sketch = blank(300, 60);
  sketch.add(text_at({150, 30}, Anchor::Center));
  const QRect screen_ink = ink_box(render_sketch(sketch));

  const double scale = 300.0 / 96.0;
  QImage page(static_cast<int>(300 * scale), static_cast<int>(60 * scale), QImage::Format_RGB32);
  page.setDotsPerMeterX(11811);  // 300 dpi
  page.setDotsPerMeterY(11811);
  QPainter painter(&page);
  painter.scale(scale, scale);
  paint_sketch(painter, sketch);
  painter.end();
  const QRect page_ink = ink_box(page);
  EXPECT_NEAR(page_ink.width() / scale, screen_ink.width(), 0.06 * screen_ink.width());
  EXPECT_NEAR(page_ink.height() / scale, screen_ink.height(), 2.0);
}

TEST(FontSubstitution, InterfaceFontsResolveToInstalledFamilies) {
  for (const char* family : {"Segoe UI", "Consolas"}) {
    const QFontInfo info{QFont(family)};
    EXPECT_TRUE(QFontDatabase::hasFamily(info.family())) << family;
  }
  if (!QFontDatabase::hasFamily("Segoe UI")) {
    EXPECT_EQ(QFontInfo(QFont("Segoe UI")).family(), "DejaVu Sans");
  }
  if (!QFontDatabase::hasFamily("Consolas")) {
    EXPECT_EQ(QFontInfo(QFont("Consolas")).family(), "DejaVu Sans Mono");
  }
}

TEST(SketchView, FixedViewHasTheSketchSizeStretchedViewOnlyItsHeight) {
  SketchView fixed(blank(210, 82));
  EXPECT_EQ(fixed.size(), QSize(210, 82));
  SketchView stretched(blank(1180, 760), SketchView::Fit::StretchWidth);
  EXPECT_EQ(stretched.minimumHeight(), 760);
  EXPECT_EQ(stretched.maximumHeight(), 760);
  EXPECT_EQ(stretched.minimumWidth(), 0);
  EXPECT_EQ(stretched.sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
}

}  // namespace
}  // namespace orvanta::drawing
