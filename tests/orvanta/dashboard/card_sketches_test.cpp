// The five small drawings on the dashboard's model cards. Sizes, colours and
// captions are the documented card drawings; positions are in the card's
// pixels.
#include "orvanta/dashboard/card_sketches.h"

#include <algorithm>
#include <string>

#include <type_traits>
#include <utility>

#include <gtest/gtest.h>
#include <QRectF>

#include "orvanta/drawing_engine/sketch_painter.h"

namespace orvanta {
namespace {

using SketchPoint = drawing::Point;
using drawing::PolygonShape;
using drawing::RectShape;
using drawing::Sketch;
using drawing::TextShape;

template <typename S>
std::vector<S> shapes_of(const Sketch& sketch) {
  std::vector<S> found;
  for (const auto& shape : sketch.shapes) {
    if (const S* s = std::get_if<S>(&shape)) found.push_back(*s);
  }
  return found;
}

// The drawings sit 6 px (11 px for the profiles) higher than on the original
// cards, so the caption below them fits whole into the 82 px surface.
constexpr double kMidLine = 46;

const std::pair<std::string, std::string> captions[] = {{"box", "Torziona kutija"},
                                                        {"solid", "puni pravougaonik"},
                                                        {"airfoil_box", "NACA Torziona kutija"},
                                                        {"materials", "baza materijala"},
                                                        {"airfoil", "NACA aeroprofil"}};

TEST(CardSketches, EverySketchIsACardSizedSurfaceWithItsCaptionLast) {
  for (const auto& [key, text] : captions) {
    SCOPED_TRACE(key);
    const Sketch sketch = card_sketch(key);
    EXPECT_EQ(sketch.width, 210);
    EXPECT_EQ(sketch.height, 82);
    EXPECT_EQ(sketch.background, "#1e293b");
    ASSERT_FALSE(sketch.shapes.empty());
    const auto* caption = std::get_if<TextShape>(&sketch.shapes.back());
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text, text);
    EXPECT_DOUBLE_EQ(caption->at.x, 105);
    EXPECT_EQ(caption->colour, "#dbeafe");
    EXPECT_EQ(caption->font.family, "Segoe UI");
    EXPECT_EQ(caption->font.size, 8);
    EXPECT_TRUE(caption->font.bold);
  }
}

// Lowest pixel row the drawing's shapes reach, half the outline width included.
double drawing_bottom(const Sketch& sketch) {
  double bottom = 0.0;
  const auto reach = [&](const SketchPoint& p, double width) { bottom = std::max(bottom, p.y + width / 2.0); };
  for (std::size_t i = 0; i + 1 < sketch.shapes.size(); ++i) {
    std::visit(
        [&](const auto& shape) {
          using S = std::decay_t<decltype(shape)>;
          if constexpr (std::is_same_v<S, RectShape> || std::is_same_v<S, drawing::OvalShape>) {
            reach(shape.p1, shape.width);
            reach(shape.p2, shape.width);
          } else if constexpr (std::is_same_v<S, PolygonShape> || std::is_same_v<S, drawing::LineShape>) {
            for (const SketchPoint& p : shape.points) reach(p, shape.width);
          }
        },
        sketch.shapes[i]);
  }
  return bottom;
}

TEST(CardSketches, CaptionFitsWhollyInsideTheSurfaceClearOfTheDrawing) {
  // Measured with the font the painter really uses, descenders included.
  for (const auto& [key, text] : captions) {
    SCOPED_TRACE(key);
    const Sketch sketch = card_sketch(key);
    const QRectF box = drawing::text_box(std::get<TextShape>(sketch.shapes.back()));
    EXPECT_GE(box.left(), 0.0);
    EXPECT_LE(box.right(), sketch.width);
    EXPECT_GE(box.top(), 0.0);
    EXPECT_LE(box.bottom(), sketch.height);
    EXPECT_GE(box.top() - drawing_bottom(sketch), 2.0);
  }
}

TEST(CardSketches, BoxIsAWhiteOutlineAroundALightInnerCell) {
  const auto rects = shapes_of<RectShape>(card_sketch("box"));
  ASSERT_EQ(rects.size(), 2u);
  EXPECT_DOUBLE_EQ(rects[0].p1.x, 45);
  EXPECT_DOUBLE_EQ(rects[0].p1.y, 14);
  EXPECT_DOUBLE_EQ(rects[0].p2.x, 165);
  EXPECT_DOUBLE_EQ(rects[0].p2.y, 56);
  EXPECT_EQ(rects[0].outline, "white");
  EXPECT_EQ(rects[0].width, 4);
  EXPECT_TRUE(rects[0].fill.empty());
  EXPECT_DOUBLE_EQ(rects[1].p1.x, 62);
  EXPECT_DOUBLE_EQ(rects[1].p2.y, 43);
  EXPECT_EQ(rects[1].outline, "#bfdbfe");
  EXPECT_EQ(rects[1].width, 2);
}

TEST(CardSketches, AirfoilOutlineStartsAndEndsAtTheLeadingEdge) {
  const auto polygons = shapes_of<PolygonShape>(card_sketch("airfoil"));
  ASSERT_EQ(polygons.size(), 1u);
  const auto& points = polygons[0].points;
  ASSERT_EQ(points.size(), 160u);  // 80 stations on each surface
  EXPECT_DOUBLE_EQ(points.front().x, 35);
  EXPECT_DOUBLE_EQ(points.front().y, kMidLine);
  EXPECT_DOUBLE_EQ(points.back().x, 35);
  EXPECT_DOUBLE_EQ(points.back().y, kMidLine);
  EXPECT_EQ(polygons[0].fill, "#2563eb");
  EXPECT_EQ(polygons[0].outline, "white");
  EXPECT_EQ(polygons[0].width, 2);
}

TEST(CardSketches, AirfoilIsThickestNearAThirdOfTheChord) {
  const auto points = card_profile_polygon(80);
  const auto upper_end = points.begin() + 80;
  const auto thickest =
      std::min_element(points.begin(), upper_end, [](SketchPoint a, SketchPoint b) { return a.y < b.y; });
  EXPECT_NEAR(thickest->x, 78.5, 1.0);
  EXPECT_NEAR(kMidLine - thickest->y, 15.6, 0.05);
  // The lower surface mirrors it.
  const auto lowest = std::max_element(upper_end, points.end(), [](SketchPoint a, SketchPoint b) { return a.y < b.y; });
  EXPECT_NEAR(lowest->y - kMidLine, 15.6, 0.05);
}

TEST(CardSketches, TrailingEdgeStaysSlightlyOpen) {
  const auto points = card_profile_polygon(80);
  const SketchPoint upper_te = points[79];
  const SketchPoint lower_te = points[80];
  EXPECT_DOUBLE_EQ(upper_te.x, 180);
  EXPECT_DOUBLE_EQ(lower_te.x, 180);
  EXPECT_NEAR(kMidLine - upper_te.y, 0.33, 0.01);
  EXPECT_NEAR(lower_te.y - kMidLine, 0.33, 0.01);
}

TEST(CardSketches, TorsionCellSitsBetweenTheSparsOverTheCardColouredProfile) {
  const auto polygons = shapes_of<PolygonShape>(card_sketch("airfoil_box"));
  ASSERT_EQ(polygons.size(), 2u);
  EXPECT_EQ(polygons[0].points.size(), 200u);
  EXPECT_EQ(polygons[0].fill, "#1e293b");
  const auto& cell = polygons[1].points;
  ASSERT_EQ(cell.size(), 140u);
  EXPECT_EQ(polygons[1].fill, "#2563eb");
  // Front wall: first upper and last lower point; rear wall: the middle pair.
  EXPECT_DOUBLE_EQ(cell.front().x, 56.75);
  EXPECT_NEAR(kMidLine - cell.front().y, 13.9, 0.05);
  EXPECT_NEAR(cell.back().y - kMidLine, 13.9, 0.05);
  EXPECT_DOUBLE_EQ(cell[69].x, 129.25);
  EXPECT_NEAR(kMidLine - cell[69].y, 10.7, 0.05);
  EXPECT_NEAR(cell[70].y - kMidLine, 10.7, 0.05);
}

TEST(CardSketches, MaterialsShowACircleABarAndAFrame) {
  const Sketch sketch = card_sketch("materials");
  const auto ovals = shapes_of<drawing::OvalShape>(sketch);
  ASSERT_EQ(ovals.size(), 1u);
  EXPECT_DOUBLE_EQ(ovals[0].p1.x, 45);
  EXPECT_DOUBLE_EQ(ovals[0].p2.y, 45);
  const auto lines = shapes_of<drawing::LineShape>(sketch);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].colour, "#60a5fa");
  EXPECT_EQ(lines[0].width, 4);
  EXPECT_DOUBLE_EQ(lines[0].points.back().x, 165);
  EXPECT_EQ(shapes_of<RectShape>(sketch).size(), 1u);
}

TEST(CardSketches, SolidIsAFilledRectangle) {
  const auto rects = shapes_of<RectShape>(card_sketch("solid"));
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0].fill, "#2563eb");
  EXPECT_EQ(rects[0].outline, "white");
  EXPECT_EQ(rects[0].width, 3);
  EXPECT_DOUBLE_EQ(rects[0].p1.x, 48);
  EXPECT_DOUBLE_EQ(rects[0].p2.y, 52);
}

}  // namespace
}  // namespace orvanta
