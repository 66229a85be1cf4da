// The five small drawings on the dashboard's model cards, tested by what makes
// them readable on a card: everything inside the card, the caption clear of the
// drawing, the drawing's parts apart, every line standing out from the card
// (contrast ratio of the Web Content Accessibility Guidelines 2: 4.5:1 for text,
// 3:1 for graphics), and the profiles true to the NACA 0012 thickness formula.
#include "orvanta/dashboard/card_sketches.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <type_traits>
#include <utility>

#include <gtest/gtest.h>
#include <QColor>
#include <QRectF>

#include "common/plot/colour_contrast.h"
#include "orvanta/drawing_engine/sketch_painter.h"
#include "orvanta/presentation/palette.h"

namespace orvanta {
namespace {

using SketchPoint = drawing::Point;
using drawing::LineShape;
using drawing::OvalShape;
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

const std::pair<std::string, std::string> captions[] = {{"box", "Torziona kutija"},
                                                        {"solid", "puni pravougaonik"},
                                                        {"airfoil_box", "NACA Torziona kutija"},
                                                        {"materials", "baza materijala"},
                                                        {"airfoil", "NACA aeroprofil"}};

double contrast(const std::string& colour, const std::string& background) {
  return plot::contrast_ratio(QColor(QString::fromStdString(colour)), QColor(QString::fromStdString(background)));
}

// The pixels a shape covers, half its outline width included.
template <typename S>
QRectF covered_box(const S& shape) {
  const double half = shape.width / 2.0;
  if constexpr (std::is_same_v<S, RectShape> || std::is_same_v<S, OvalShape>) {
    return QRectF(QPointF(std::min(shape.p1.x, shape.p2.x) - half, std::min(shape.p1.y, shape.p2.y) - half),
                  QPointF(std::max(shape.p1.x, shape.p2.x) + half, std::max(shape.p1.y, shape.p2.y) + half));
  } else {
    QRectF box(QPointF(shape.points.front().x, shape.points.front().y), QSizeF(0, 0));
    for (const SketchPoint& p : shape.points) box |= QRectF(QPointF(p.x, p.y), QSizeF(0, 0));
    return box.adjusted(-half, -half, half, half);
  }
}

// The colour a shape's lines are drawn in.
template <typename S>
std::string stroke_of(const S& shape) {
  if constexpr (std::is_same_v<S, LineShape>) {
    return shape.colour;
  } else {
    return shape.outline;
  }
}

// The drawing's shapes: every shape but the caption, which comes last.
template <typename Visit>
void for_each_drawn_shape(const Sketch& sketch, Visit visit) {
  for (std::size_t i = 0; i + 1 < sketch.shapes.size(); ++i) {
    std::visit(
        [&](const auto& shape) {
          if constexpr (!std::is_same_v<std::decay_t<decltype(shape)>, TextShape>) visit(shape);
        },
        sketch.shapes[i]);
  }
}

TEST(CardSketches, EverySketchIsACardColouredSurfaceWithItsCentredCaptionLast) {
  for (const auto& [key, text] : captions) {
    SCOPED_TRACE(key);
    const Sketch sketch = card_sketch(key);
    EXPECT_EQ(sketch.width, kCardSketchWidth);
    EXPECT_EQ(sketch.height, kCardSketchHeight);
    EXPECT_EQ(sketch.background, colours::card);
    ASSERT_FALSE(sketch.shapes.empty());
    const auto* caption = std::get_if<TextShape>(&sketch.shapes.back());
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text, text);
    EXPECT_DOUBLE_EQ(caption->at.x, sketch.width / 2.0);
    EXPECT_GE(contrast(caption->colour, sketch.background), 4.5);
  }
}

TEST(CardSketches, CaptionFitsWhollyInsideTheSurfaceClearOfTheDrawing) {
  // Measured with the font the painter really uses, descenders included.
  for (const auto& [key, text] : captions) {
    SCOPED_TRACE(key);
    const Sketch sketch = card_sketch(key);
    const QRectF caption = drawing::text_box(std::get<TextShape>(sketch.shapes.back()));
    EXPECT_TRUE(QRectF(0, 0, sketch.width, sketch.height).contains(caption));
    double drawing_bottom = 0.0;
    for_each_drawn_shape(
        sketch, [&](const auto& shape) { drawing_bottom = std::max(drawing_bottom, covered_box(shape).bottom()); });
    EXPECT_GE(caption.top() - drawing_bottom, 2.0);
  }
}

TEST(CardSketches, EveryDrawnShapeLiesInsideTheCardAndStandsOutFromIt) {
  for (const auto& [key, text] : captions) {
    SCOPED_TRACE(key);
    const Sketch sketch = card_sketch(key);
    const QRectF card(0, 0, sketch.width, sketch.height);
    int drawn = 0;
    for_each_drawn_shape(sketch, [&](const auto& shape) {
      ++drawn;
      EXPECT_TRUE(card.contains(covered_box(shape))) << drawn;
      EXPECT_GE(contrast(stroke_of(shape), sketch.background), plot::graphics_contrast) << drawn;
    });
    EXPECT_GT(drawn, 0);
  }
}

TEST(CardSketches, BoxInnerCellLiesInsideTheOutlineWithoutTouchingIt) {
  const auto rects = shapes_of<RectShape>(card_sketch("box"));
  ASSERT_EQ(rects.size(), 2u);
  const QRectF outline = covered_box(rects[0]);
  const double stroke = rects[0].width;
  EXPECT_TRUE(outline.adjusted(stroke, stroke, -stroke, -stroke).contains(covered_box(rects[1])));
}

TEST(CardSketches, SolidIsOneFilledRectangle) {
  const auto rects = shapes_of<RectShape>(card_sketch("solid"));
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_FALSE(rects[0].fill.empty());
}

TEST(CardSketches, MaterialsCircleBarAndFrameDoNotOverlap) {
  const Sketch sketch = card_sketch("materials");
  const auto ovals = shapes_of<OvalShape>(sketch);
  const auto lines = shapes_of<LineShape>(sketch);
  const auto rects = shapes_of<RectShape>(sketch);
  ASSERT_EQ(ovals.size(), 1u);
  ASSERT_EQ(lines.size(), 1u);
  ASSERT_EQ(rects.size(), 1u);
  const QRectF circle = covered_box(ovals[0]), bar = covered_box(lines[0]), frame = covered_box(rects[0]);
  EXPECT_FALSE(circle.intersects(bar));
  EXPECT_FALSE(circle.intersects(frame));
  EXPECT_FALSE(bar.intersects(frame));
}

// NACA 00tt: y_t = 5 t (0.2969 sqrt(x) - 0.1260 x - 0.3516 x^2 + 0.2843 x^3 - 0.1015 x^4)
// over the chord; for t = 0.12 the largest half-thickness is 0.0600 at x = 0.30,
// and the trailing edge keeps 0.6 * 0.0021 = 0.00126 open.
TEST(CardSketches, ProfileHalfThicknessIsTheNaca0012Formula) {
  double thickest_x = 0.0;
  for (int i = 0; i <= 100; ++i) {
    if (card_profile_half_thickness(i / 100.0) > card_profile_half_thickness(thickest_x)) thickest_x = i / 100.0;
  }
  EXPECT_NEAR(thickest_x, 0.30, 0.005);
  EXPECT_NEAR(card_profile_half_thickness(0.30), 0.0600, 5e-5);
  EXPECT_DOUBLE_EQ(card_profile_half_thickness(0.0), 0.0);
  EXPECT_NEAR(card_profile_half_thickness(1.0), 0.00126, 1e-12);
}

// Upper surface forward, lower surface back: a closed outline, the lower
// surface the mirror of the upper.
TEST(CardSketches, ProfileOutlineIsClosedAtTheLeadingEdgeAndSymmetric) {
  const auto polygons = shapes_of<PolygonShape>(card_sketch("airfoil"));
  ASSERT_EQ(polygons.size(), 1u);
  const auto& points = polygons[0].points;
  ASSERT_GE(points.size(), 4u);
  ASSERT_EQ(points.size() % 2, 0u);
  const double mid_line = points.front().y;
  EXPECT_DOUBLE_EQ(points.back().x, points.front().x);
  EXPECT_DOUBLE_EQ(points.back().y, mid_line);
  for (std::size_t i = 0; i < points.size() / 2; ++i) {
    const SketchPoint upper = points[i], lower = points[points.size() - 1 - i];
    EXPECT_DOUBLE_EQ(lower.x, upper.x) << i;
    EXPECT_NEAR(lower.y - mid_line, mid_line - upper.y, 1e-9) << i;
  }
}

// The cell's walls stand at x1/c = 0.15 and x2/c = 0.65 of the profile drawn
// under it, and its skins follow the profile's surface between them.
TEST(CardSketches, TorsionCellSitsBetweenTheSparsOnTopOfTheProfile) {
  const auto polygons = shapes_of<PolygonShape>(card_sketch("airfoil_box"));
  ASSERT_EQ(polygons.size(), 2u);
  const auto& profile = polygons[0].points;
  const auto& cell = polygons[1].points;
  ASSERT_GE(cell.size(), 4u);
  const double leading_edge = profile.front().x, mid_line = profile.front().y;
  const double chord = profile[profile.size() / 2 - 1].x - leading_edge;
  EXPECT_NEAR(cell.front().x, leading_edge + 0.15 * chord, 1e-9);
  EXPECT_NEAR(cell.back().x, leading_edge + 0.15 * chord, 1e-9);
  EXPECT_NEAR(cell[cell.size() / 2 - 1].x, leading_edge + 0.65 * chord, 1e-9);
  EXPECT_NEAR(cell[cell.size() / 2].x, leading_edge + 0.65 * chord, 1e-9);
  // Pixels per unit of half-thickness, from the profile's thickest drawn station.
  const auto thickest =
      std::min_element(profile.begin(), profile.end(), [](SketchPoint a, SketchPoint b) { return a.y < b.y; });
  const double scale = (mid_line - thickest->y) / card_profile_half_thickness((thickest->x - leading_edge) / chord);
  for (const SketchPoint& p : cell) {
    const double surface = scale * card_profile_half_thickness((p.x - leading_edge) / chord);
    EXPECT_NEAR(std::abs(p.y - mid_line), surface, 1e-9) << p.x;
  }
}

}  // namespace
}  // namespace orvanta
