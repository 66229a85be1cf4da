// Plot styling: lines that break at NaN, autoscale margins, twin axes, titles,
// subplot grids and PNG export. The 5 % autoscale margin and the export
// resolution are the plot helpers' defaults (common/plot/plot_style.h).
#include <cmath>

#include <gtest/gtest.h>
#include <qcustomplot.h>
#include <QImage>
#include <QTemporaryDir>

#include "common/plot/plot_style.h"
#include "common/plot/png_export.h"
#include "common/plot/subplots.h"

namespace plot {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

class PlotStyleTest : public ::testing::Test {
 protected:
  PlotStyleTest() {
    style_figure(&figure);
    box = create_subplots(&figure, 1, 1).front();
  }
  QCPRange x_range() const { return box->axis(QCPAxis::atBottom)->range(); }
  QCPRange y_range() const { return box->axis(QCPAxis::atLeft)->range(); }

  QCustomPlot figure;
  QCPAxisRect* box = nullptr;
};

TEST_F(PlotStyleTest, LinesKeepThePointOrderAndBreakAtNanInEitherCoordinate) {
  QCPCurve* line = add_line(box, {3.0, 1.0, nan, 2.0}, {1.0, nan, 5.0, 4.0});
  ASSERT_EQ(line->data()->size(), 4);
  EXPECT_EQ(line->data()->at(0)->key, 3.0);
  EXPECT_EQ(line->data()->at(3)->key, 2.0);
  for (int i : {1, 2}) {
    EXPECT_TRUE(std::isnan(line->data()->at(i)->key));
    EXPECT_TRUE(std::isnan(line->data()->at(i)->value));
  }
  EXPECT_EQ(line->pen().color(), cycle_colour(0));
  EXPECT_EQ(add_line(box, {0.0}, {0.0})->pen().color(), cycle_colour(1));
}

// The band keeps to its data range along x and to the whole box along y,
// whatever the y range.
TEST_F(PlotStyleTest, AVerticalSpanCoversItsDataRangeOverTheWholeHeightAndIsDrawn) {
  figure.resize(400, 300);
  box->axis(QCPAxis::atBottom)->setRange(0.0, 10.0);
  QCPItemRect* span = add_vertical_span(box, 4.0, 8.0, QColor(255, 0, 0, 40));
  for (const QCPRange& y : {QCPRange(-5.0, 5.0), QCPRange(100.0, 200.0)}) {
    box->axis(QCPAxis::atLeft)->setRange(y);
    figure.replot();
    EXPECT_DOUBLE_EQ(span->topLeft->pixelPosition().x(), box->axis(QCPAxis::atBottom)->coordToPixel(4.0));
    EXPECT_DOUBLE_EQ(span->bottomRight->pixelPosition().x(), box->axis(QCPAxis::atBottom)->coordToPixel(8.0));
    EXPECT_DOUBLE_EQ(span->topLeft->pixelPosition().y(), box->rect().top());
    EXPECT_DOUBLE_EQ(span->bottomRight->pixelPosition().y(), box->rect().top() + box->rect().height());
  }
  // Drawn: a pixel inside the band is tinted, one beside it is the box's white.
  const QImage image = figure.toPixmap(400, 300).toImage();
  const int y = static_cast<int>(box->axis(QCPAxis::atLeft)->coordToPixel(110.0));
  EXPECT_NE(image.pixelColor(static_cast<int>(box->axis(QCPAxis::atBottom)->coordToPixel(6.3)), y), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(static_cast<int>(box->axis(QCPAxis::atBottom)->coordToPixel(2.3)), y), QColor(Qt::white));
}

// A note beside a line keeps to the line's data coordinate and to its place
// across the box, whatever the other axis shows.
TEST_F(PlotStyleTest, NotesKeepTheirDataCoordinateAndTheirPlaceAcrossTheBox) {
  figure.resize(400, 300);
  box->axis(QCPAxis::atBottom)->setRange(0.0, 10.0);
  QCPItemText* at_x = add_note_at_x(box, 4.0, 0.25, QStringLiteral("x note"), 8.0, Qt::AlignLeft | Qt::AlignTop);
  QCPItemText* at_y = add_note_at_y(box, 3.0, 0.5, QStringLiteral("y note"), 8.0, Qt::AlignLeft | Qt::AlignBottom);
  QCPItemStraightLine* level = add_horizontal_line(box, 3.0, make_pen(Qt::black, 1.0));
  for (const QCPRange& y : {QCPRange(0.0, 5.0), QCPRange(2.0, 40.0)}) {
    box->axis(QCPAxis::atLeft)->setRange(y);
    figure.replot();
    const QRect area = box->rect();
    EXPECT_DOUBLE_EQ(at_x->position->pixelPosition().x(), box->axis(QCPAxis::atBottom)->coordToPixel(4.0));
    EXPECT_DOUBLE_EQ(at_x->position->pixelPosition().y(), area.top() + 0.25 * area.height());
    EXPECT_DOUBLE_EQ(at_y->position->pixelPosition().x(), area.left() + 0.5 * area.width());
    EXPECT_DOUBLE_EQ(at_y->position->pixelPosition().y(), box->axis(QCPAxis::atLeft)->coordToPixel(3.0));
    EXPECT_DOUBLE_EQ(level->point1->pixelPosition().y(), box->axis(QCPAxis::atLeft)->coordToPixel(3.0));
    EXPECT_DOUBLE_EQ(level->point2->pixelPosition().y(), box->axis(QCPAxis::atLeft)->coordToPixel(3.0));
  }
  EXPECT_EQ(at_x->clipAxisRect(), box);
  EXPECT_EQ(at_x->positionAlignment(), Qt::AlignLeft | Qt::AlignTop);
  EXPECT_EQ(at_y->text(), QStringLiteral("y note"));
}

// Side by side: the first legend becomes the figure's, and the second box
// must get a legend of its own instead of refilling the first one.
TEST(PlotStyleSubplots, EachBoxOfAGridKeepsALegendOfItsOwnLines) {
  QCustomPlot figure;
  style_figure(&figure);
  const std::vector<QCPAxisRect*> boxes = create_subplots(&figure, 1, 2);
  LineStyle style;
  style.name = QStringLiteral("left line");
  add_line(boxes[0], {0.0, 1.0}, {0.0, 1.0}, style);
  style.name = QStringLiteral("right line");
  add_line(boxes[1], {0.0, 1.0}, {0.0, 1.0}, style);
  QCPLegend* left = add_legend(boxes[0]);
  QCPLegend* right = add_legend(boxes[1]);
  ASSERT_NE(left, right);
  ASSERT_EQ(left->itemCount(), 1);
  ASSERT_EQ(right->itemCount(), 1);
  EXPECT_EQ(qobject_cast<QCPPlottableLegendItem*>(left->item(0))->plottable()->name(), QStringLiteral("left line"));
  EXPECT_EQ(qobject_cast<QCPPlottableLegendItem*>(right->item(0))->plottable()->name(), QStringLiteral("right line"));
  EXPECT_EQ(left->layout(), boxes[0]->insetLayout());
  EXPECT_EQ(right->layout(), boxes[1]->insetLayout());
}

// Below the box, never over it, lined up with the plotting area; wide tick
// labels while zoomed must not leave the box narrower once they are gone.
TEST_F(PlotStyleTest, ALegendBelowTheBoxListsTheNamedLinesAndFollowsTheBoxWidth) {
  figure.resize(500, 400);
  LineStyle named;
  named.name = QStringLiteral("first");
  add_line(box, {0.0, 1.0}, {0.0, 1.0}, named);
  add_line(box, {0.0, 1.0}, {1.0, 0.0});
  named.name = QStringLiteral("second");
  add_line(box, {0.0, 1.0}, {0.5, 0.5}, named);
  QCPLegend* legend = add_legend_below(box);
  ASSERT_NE(legend, nullptr);
  EXPECT_EQ(legend->itemCount(), 2);
  box->axis(QCPAxis::atLeft)->setRange(0.0, 1.0);
  figure.replot();
  const QRect home = box->rect();
  EXPECT_GE(legend->outerRect().top(), box->outerRect().bottom());
  EXPECT_EQ(legend->rect().left(), home.left());
  EXPECT_EQ(legend->rect().right(), home.right());

  box->axis(QCPAxis::atLeft)->setRange(-123456789.0, 987654321.0);
  figure.replot();
  EXPECT_GT(box->rect().left(), home.left());
  box->axis(QCPAxis::atLeft)->setRange(0.0, 1.0);
  figure.replot();
  figure.replot();
  EXPECT_EQ(box->rect(), home);
}

TEST_F(PlotStyleTest, AutoscalePadsTheFiniteDataByFivePercent) {
  add_line(box, {0.0, 5.0, 10.0}, {1.0, nan, 3.0});
  autoscale(box);
  EXPECT_DOUBLE_EQ(x_range().lower, -0.5);
  EXPECT_DOUBLE_EQ(x_range().upper, 10.5);
  EXPECT_DOUBLE_EQ(y_range().lower, 0.9);
  EXPECT_DOUBLE_EQ(y_range().upper, 3.1);
}

TEST_F(PlotStyleTest, AutoscaleWidensConstantDataAndFallsBackWithoutData) {
  add_line(box, {0.0, 1.0}, {0.0, 0.0});
  autoscale(box);
  EXPECT_DOUBLE_EQ(y_range().lower, -0.055);
  EXPECT_DOUBLE_EQ(y_range().upper, 0.055);

  QCustomPlot empty;
  QCPAxisRect* nothing = create_subplots(&empty, 1, 1).front();
  add_line(nothing, {nan, nan}, {nan, nan});
  autoscale(nothing);
  EXPECT_EQ(nothing->axis(QCPAxis::atLeft)->range(), QCPRange(0.0, 1.0));
}

TEST_F(PlotStyleTest, TheFrameFollowsTheDataAxesUntilATwinAxisIsMade) {
  box->axis(QCPAxis::atLeft)->setRange(2.0, 4.0);
  EXPECT_EQ(box->axis(QCPAxis::atRight)->range(), QCPRange(2.0, 4.0));
  QCPAxis* twin = twin_y_axis(box);
  twin->setRange(-1.0, 1.0);
  box->axis(QCPAxis::atLeft)->setRange(5.0, 6.0);
  EXPECT_EQ(twin->range(), QCPRange(-1.0, 1.0));
  EXPECT_TRUE(twin->tickLabels());
}

TEST_F(PlotStyleTest, TitlesAreReplacedNotStacked) {
  set_figure_title(&figure, "first");
  set_axes_title(box, "box one");
  set_figure_title(&figure, "second");
  QCPTextElement* axes_title = set_axes_title(box, "box two");
  int texts = 0;
  for (QCPLayoutElement* element : figure.plotLayout()->elements(true)) {
    if (auto* text = qobject_cast<QCPTextElement*>(element)) {
      ++texts;
      EXPECT_TRUE(text->text() == "second" || text->text() == "box two") << text->text().toStdString();
    }
  }
  EXPECT_EQ(texts, 2);
  figure.resize(400, 300);
  figure.replot();
  // Figure title on top, then the box title, then the box.
  auto* figure_title = qobject_cast<QCPTextElement*>(figure.plotLayout()->element(0, 0));
  ASSERT_NE(figure_title, nullptr);
  EXPECT_LT(figure_title->outerRect().top(), axes_title->outerRect().top());
  EXPECT_LT(axes_title->outerRect().bottom(), box->rect().top() + 1);
}

TEST_F(PlotStyleTest, SubplotsCoverTheGridInReadingOrder) {
  const auto boxes = create_subplots(&figure, 2, 3);
  ASSERT_EQ(boxes.size(), 6u);
  figure.resize(600, 400);
  figure.replot();
  EXPECT_EQ(boxes[0]->rect().top(), boxes[2]->rect().top());
  EXPECT_LT(boxes[0]->rect().left(), boxes[1]->rect().left());
  EXPECT_LT(boxes[2]->rect().bottom(), boxes[3]->rect().top());
  EXPECT_EQ(boxes[0]->rect().size(), boxes[5]->rect().size());
  EXPECT_EQ(visible_axes_at(&figure, boxes[4]->rect().center()), boxes[4]);
  boxes[4]->setVisible(false);
  EXPECT_EQ(visible_axes_at(&figure, boxes[4]->rect().center()), nullptr);
}

TEST_F(PlotStyleTest, PngExportScalesToTheResolutionAndStoresIt) {
  QTemporaryDir dir;
  figure.resize(200, 100);
  add_line(box, {0.0, 1.0}, {0.0, 1.0});
  const QString path = dir.filePath("plot.png");
  QString error;
  ASSERT_TRUE(export_png(&figure, path, 300.0, &error)) << error.toStdString();
  const QImage image(path);
  EXPECT_EQ(image.size(), QSize(600, 300));
  EXPECT_NEAR(image.dotsPerMeterX() * 0.0254, 300.0, 0.5);
}

TEST_F(PlotStyleTest, PngExportToAMissingFolderFailsWithAReasonAndNoFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath("missing/plot.png");
  QString error;
  EXPECT_FALSE(export_png(&figure, path, 100.0, &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_FALSE(QFile::exists(path));
}

}  // namespace
}  // namespace plot
