#include "orvanta/app/card_sketches.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

namespace orvanta {
namespace {

using drawing::Point;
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

TEST(CardSketches, EverySketchIsACardSizedSurfaceWithItsCaptionLast) {
  struct Case {
    std::string key;
    std::string caption;
    double y;
  };
  const Case cases[] = {{"box", "Torziona kutija", 76},
                        {"solid", "puni pravougaonik", 74},
                        {"airfoil_box", "NACA Torziona kutija", 78},
                        {"materials", "baza materijala", 78},
                        {"airfoil", "NACA aeroprofil", 78}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const Sketch sketch = card_sketch(c.key);
    EXPECT_EQ(sketch.width, 210);
    EXPECT_EQ(sketch.height, 82);
    EXPECT_EQ(sketch.background, "#1e293b");
    ASSERT_FALSE(sketch.shapes.empty());
    const auto* caption = std::get_if<TextShape>(&sketch.shapes.back());
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text, c.caption);
    EXPECT_DOUBLE_EQ(caption->at.x, 105);
    EXPECT_DOUBLE_EQ(caption->at.y, c.y);
    EXPECT_EQ(caption->anchor, drawing::Anchor::Center);
    EXPECT_EQ(caption->colour, "#dbeafe");
    EXPECT_EQ(caption->font.family, "Segoe UI");
    EXPECT_EQ(caption->font.size, 8);
    EXPECT_TRUE(caption->font.bold);
  }
}

TEST(CardSketches, BoxIsAWhiteOutlineAroundALightInnerCell) {
  const auto rects = shapes_of<RectShape>(card_sketch("box"));
  ASSERT_EQ(rects.size(), 2u);
  EXPECT_DOUBLE_EQ(rects[0].p1.x, 45);
  EXPECT_DOUBLE_EQ(rects[0].p1.y, 20);
  EXPECT_DOUBLE_EQ(rects[0].p2.x, 165);
  EXPECT_DOUBLE_EQ(rects[0].p2.y, 62);
  EXPECT_EQ(rects[0].outline, "white");
  EXPECT_EQ(rects[0].width, 4);
  EXPECT_TRUE(rects[0].fill.empty());
  EXPECT_DOUBLE_EQ(rects[1].p1.x, 62);
  EXPECT_DOUBLE_EQ(rects[1].p2.y, 49);
  EXPECT_EQ(rects[1].outline, "#bfdbfe");
  EXPECT_EQ(rects[1].width, 2);
}

TEST(CardSketches, AirfoilOutlineStartsAndEndsAtTheLeadingEdge) {
  const auto polygons = shapes_of<PolygonShape>(card_sketch("airfoil"));
  ASSERT_EQ(polygons.size(), 1u);
  const auto& points = polygons[0].points;
  ASSERT_EQ(points.size(), 160u);  // 80 stations on each surface
  EXPECT_DOUBLE_EQ(points.front().x, 35);
  EXPECT_DOUBLE_EQ(points.front().y, 57);
  EXPECT_DOUBLE_EQ(points.back().x, 35);
  EXPECT_DOUBLE_EQ(points.back().y, 57);
  EXPECT_EQ(polygons[0].fill, "#2563eb");
  EXPECT_EQ(polygons[0].outline, "white");
  EXPECT_EQ(polygons[0].width, 2);
}

TEST(CardSketches, AirfoilIsThickestNearAThirdOfTheChord) {
  const auto points = card_profile_polygon(80);
  const auto upper_end = points.begin() + 80;
  const auto thickest = std::min_element(points.begin(), upper_end, [](Point a, Point b) { return a.y < b.y; });
  EXPECT_NEAR(thickest->x, 78.5, 1.0);
  EXPECT_NEAR(57 - thickest->y, 15.6, 0.05);
  // The lower surface mirrors it.
  const auto lowest = std::max_element(upper_end, points.end(), [](Point a, Point b) { return a.y < b.y; });
  EXPECT_NEAR(lowest->y - 57, 15.6, 0.05);
}

TEST(CardSketches, TrailingEdgeStaysSlightlyOpen) {
  const auto points = card_profile_polygon(80);
  const Point upper_te = points[79];
  const Point lower_te = points[80];
  EXPECT_DOUBLE_EQ(upper_te.x, 180);
  EXPECT_DOUBLE_EQ(lower_te.x, 180);
  EXPECT_NEAR(57 - upper_te.y, 0.33, 0.01);
  EXPECT_NEAR(lower_te.y - 57, 0.33, 0.01);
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
  EXPECT_NEAR(57 - cell.front().y, 13.9, 0.05);
  EXPECT_NEAR(cell.back().y - 57, 13.9, 0.05);
  EXPECT_DOUBLE_EQ(cell[69].x, 129.25);
  EXPECT_NEAR(57 - cell[69].y, 10.7, 0.05);
  EXPECT_NEAR(cell[70].y - 57, 10.7, 0.05);
}

TEST(CardSketches, MaterialsShowACircleABarAndAFrame) {
  const Sketch sketch = card_sketch("materials");
  const auto ovals = shapes_of<drawing::OvalShape>(sketch);
  ASSERT_EQ(ovals.size(), 1u);
  EXPECT_DOUBLE_EQ(ovals[0].p1.x, 45);
  EXPECT_DOUBLE_EQ(ovals[0].p2.y, 53);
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
  EXPECT_DOUBLE_EQ(rects[0].p2.y, 58);
}

}  // namespace
}  // namespace orvanta
