// The graphics page of the torsion box: value box, scales, the characteristic
// section, the walls and the centre marks. Expected numbers, colours and texts
// are the drawing's own for the default inputs (docs/worked_examples.md,
// example 1).
#include "orvanta/presentation/drawings/torsion_box_graphics.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "orvanta/model/read_inputs.h"
#include "orvanta/model/torsion_box_model.h"

namespace orvanta {
namespace {

using drawing::LineShape;
using drawing::PolygonShape;
using drawing::RectShape;
using drawing::Sketch;
using drawing::TextShape;

// Builds torsion-box results from field texts: the typed overrides pass through field_texts and
// read_inputs and then compute_torsion_box; called with no argument, it gives the default-input
// case these tests check.
TorsionBoxResults results(const FieldTexts& typed = {}) {
  return compute_torsion_box(read_inputs(ModelKind::TorsionBox, field_texts(ModelKind::TorsionBox, typed)));
}

// Copies every shape of type S in drawing order, so front() is the first such shape drawn.
template <typename S>
std::vector<S> shapes_of(const Sketch& sketch) {
  std::vector<S> found;
  for (const auto& shape : sketch.shapes) {
    if (const S* s = std::get_if<S>(&shape)) found.push_back(*s);
  }
  return found;
}

// Finds the first text whose string begins with the prefix (rfind at position 0 is a starts-with
// test); it returns nullptr when none matches, and the pointer stays valid only while the sketch
// exists.
const TextShape* text_starting(const Sketch& sketch, const std::string& prefix) {
  for (const auto& shape : sketch.shapes) {
    const auto* text = std::get_if<TextShape>(&shape);
    if (text && text->text.rfind(prefix, 0) == 0) return text;
  }
  return nullptr;
}

// Finds the first rectangle with exactly this fill; the walls are told apart this way, the outer
// in blue and the inner in the background colour.
const RectShape* rect_filled(const Sketch& sketch, const std::string& fill) {
  for (const auto& shape : sketch.shapes) {
    const auto* rect = std::get_if<RectShape>(&shape);
    if (rect && rect->fill == fill) return rect;
  }
  return nullptr;
}

TEST(TorsionBoxGraphics, ValueBoxForTheDefaults) {
  const Sketch sketch = torsion_box_sketch(results());
  const std::vector<std::string> expected = {
      "Trenutne vrednosti:",
      "S = 6.5000 m^2",
      "b = 10.0000 m",
      "eta = 0.700",
      "hbar = 0.1200; h_char = 0.0708 m",
      "J_char = 2.3850e-06 m^4",
      "Cthetatheta = 2.945e+04 N * m/rad",
      "V_D,korr = 118.342 m/s",
      "m = 21.762 kg",
  };
  // Line i is anchored on its west side at x = 754 and y = 440 + 26 * i, so the ninth line sits at
  // 648; only the heading line is bold.
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i]);
    const TextShape* line = text_starting(sketch, expected[i]);
    ASSERT_NE(line, nullptr);
    // The lookup is by prefix, so a longer text would still be found; this equality then reports
    // it.
    EXPECT_EQ(line->text, expected[i]);
    EXPECT_DOUBLE_EQ(line->at.x, 754);
    EXPECT_DOUBLE_EQ(line->at.y, 440 + 26.0 * static_cast<double>(i));
    EXPECT_EQ(line->anchor, drawing::Anchor::W);
    EXPECT_EQ(line->font.bold, i == 0);
    EXPECT_EQ(line->font.size, 10);
    EXPECT_EQ(line->colour, "#e2e8f0");
  }
}

// The box is 300 px wide over l_box,char = 0.295 m, which gives 1016.949 px/m; the note prints it
// with one decimal as 1016.9.
TEST(TorsionBoxGraphics, SectionScaleIsLimitedByTheBoxWidthForTheDefaults) {
  const TorsionBoxResults r = results();
  EXPECT_NEAR(torsion_box_section_scale(r), 300 / 0.295, 1e-9);
  const Sketch sketch = torsion_box_sketch(r);
  const TextShape* note = text_starting(sketch, "Skala preseka");
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->text, "Skala preseka: 1016.9 px/m  |  h/l = 0.1200");
  EXPECT_DOUBLE_EQ(note->at.x, 945);
  EXPECT_DOUBLE_EQ(note->at.y, 380);
  EXPECT_EQ(note->font.size, 8);
  EXPECT_FALSE(note->font.bold);
}

TEST(TorsionBoxGraphics, PlanformAtOneHundredPixelsPerMetreForTheDefaults) {
  const auto polygons = shapes_of<PolygonShape>(torsion_box_sketch(results()));
  ASSERT_FALSE(polygons.empty());
  const auto& wing = polygons.front().points;
  ASSERT_EQ(wing.size(), 4u);
  // Root chord 80 px, half-span 500 px, tip chord 50 px.
  EXPECT_DOUBLE_EQ(wing[0].x, 135);
  EXPECT_DOUBLE_EQ(wing[0].y, 95);
  EXPECT_DOUBLE_EQ(wing[1].x, 215);
  EXPECT_DOUBLE_EQ(wing[2].x, 185);
  EXPECT_DOUBLE_EQ(wing[2].y, 595);
  EXPECT_DOUBLE_EQ(wing[3].x, 135);
  EXPECT_EQ(polygons.front().fill, "#1e3a8a");
}

TEST(TorsionBoxGraphics, CharacteristicSectionIsADashedRedLineWithItsTexts) {
  const Sketch sketch = torsion_box_sketch(results());
  const auto lines = shapes_of<LineShape>(sketch);
  // The characteristic section is the first line that is red and has a two-value dash pattern.
  const auto dashed = std::find_if(lines.begin(), lines.end(),
                                   [](const LineShape& l) { return l.dash.size() == 2 && l.colour == "red"; });
  ASSERT_NE(dashed, lines.end());
  EXPECT_DOUBLE_EQ(dashed->points[0].y, 95 + 350);   // y_char = 3.5 m
  // The line ends one chord from the root leading edge at 100 px/m: 135 + 0.59 * 100.
  EXPECT_NEAR(dashed->points[1].x, 135 + 59, 1e-9);  // l_char = 0.59 m
  EXPECT_EQ(dashed->dash, (std::vector<double>{7, 4}));
  const TextShape* label = text_starting(sketch, "y_char = ");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text, "y_char = 3.500 m\nl_char = 0.590 m");
  EXPECT_EQ(label->anchor, drawing::Anchor::W);
  const TextShape* half_span = text_starting(sketch, "b/2 = ");
  ASSERT_NE(half_span, nullptr);
  EXPECT_EQ(half_span->text, "b/2 = 5.000 m");
  // The half-span dimension is written vertically, along the span.
  EXPECT_EQ(half_span->angle, 90);
}

TEST(TorsionBoxGraphics, WallsThinnerThanOnePointFivePixelsAreDrawnAtOnePointFive) {
  // 1 mm at 1016.9 px/m is 1.02 px: drawn as 1.5 px, labelled with the true thickness.
  const Sketch sketch = torsion_box_sketch(results());
  const RectShape* outer = rect_filled(sketch, "#1e3a8a");
  const RectShape* inner = rect_filled(sketch, "#0b1220");
  ASSERT_NE(outer, nullptr);
  ASSERT_NE(inner, nullptr);
  // All four sides of the inner rectangle are inset by the 1.5 px minimum, not by the 1.02 px the
  // scale would give.
  EXPECT_NEAR(inner->p1.x - outer->p1.x, 1.5, 1e-9);
  EXPECT_NEAR(inner->p1.y - outer->p1.y, 1.5, 1e-9);
  EXPECT_NEAR(outer->p2.x - inner->p2.x, 1.5, 1e-9);
  EXPECT_NEAR(outer->p2.y - inner->p2.y, 1.5, 1e-9);
  // The outer wall spans the full 300 px box width.
  EXPECT_NEAR(outer->p2.x - outer->p1.x, 300, 1e-9);
  ASSERT_NE(text_starting(sketch, "t1=0.0010 m"), nullptr);
  // The t1 label is turned 90 degrees, along the side walls it measures; the t2 label stays
  // horizontal.
  EXPECT_EQ(text_starting(sketch, "t1=")->angle, 90);
  EXPECT_EQ(text_starting(sketch, "t2=")->angle, 0);
}

// With t1 = 0.004 m the wall is 0.004 * 1016.95, about 4.07 px, which is above the 1.5 px floor,
// so the side inset follows the true thickness.
TEST(TorsionBoxGraphics, ThickWallsAreDrawnToScale) {
  const Sketch sketch = torsion_box_sketch(results({{"t1", "0.004"}}));
  const RectShape* outer = rect_filled(sketch, "#1e3a8a");
  const RectShape* inner = rect_filled(sketch, "#0b1220");
  const double q = 300 / 0.295;
  EXPECT_NEAR(inner->p1.x - outer->p1.x, 0.004 * q, 1e-9);
}

// With e_rel = 0.8 the shear-centre mark sits at (0.25 + 0.8) = 1.05 box widths from the front
// wall, past the rear wall, while the aerodynamic-centre mark stays at 0.25; the two marks are
// found by their colours.
TEST(TorsionBoxGraphics, ShearCentreMarkMayStandBeyondTheRearWall) {
  const Sketch sketch = torsion_box_sketch(results({{"e_rel", "0.8"}}));
  const RectShape* outer = rect_filled(sketch, "#1e3a8a");
  const double w = outer->p2.x - outer->p1.x;
  const auto lines = shapes_of<LineShape>(sketch);
  const auto sc = std::find_if(lines.begin(), lines.end(), [](const LineShape& l) { return l.colour == "#0f766e"; });
  ASSERT_NE(sc, lines.end());
  EXPECT_NEAR(sc->points[0].x, outer->p1.x + 1.05 * w, 1e-9);
  EXPECT_GT(sc->points[0].x, outer->p2.x);
  const auto ac = std::find_if(lines.begin(), lines.end(), [](const LineShape& l) { return l.colour == "#dc2626"; });
  ASSERT_NE(ac, lines.end());
  EXPECT_NEAR(ac->points[0].x, outer->p1.x + 0.25 * w, 1e-9);
}

TEST(TorsionBoxGraphics, TitleAndDimensionTexts) {
  const Sketch sketch = torsion_box_sketch(results());
  EXPECT_EQ(sketch.width, 1180);
  EXPECT_EQ(sketch.height, 760);
  EXPECT_EQ(sketch.background, "#0b1220");
  const std::vector<std::string> texts = {
      "Grafički prikaz trapeznog krila - tankozidna Torziona kutija",
      "Poprečni presek - Torziona kutija (stvarna razmera)",
      "l_s = 0.800 m",
      "l_n = 0.500 m",
      "l_char = 0.590 m",
      "l_box,char = 0.295 m",
      "h = hbar * l = 0.071 m",
      "e * l = 0.1475 m",
      "x_AC=0.25 * l",
      "x_SC=x_AC+e * l",
      "koren",
      "vrh",
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    const TextShape* shape = text_starting(sketch, text);
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->text, text);
  }
}

TEST(TorsionBoxGraphics, ResultLinesUnderTheDrawing) {
  // The lines under the drawing form a Page; each entry must hold a PageLine, and the first one is
  // an empty spacer.
  const Page page = torsion_box_graphics_lines(results());
  struct Expected {
    std::string text;
    bool bold;
    std::string colour;
    int size;
  };
  const std::vector<Expected> expected = {
      {"", false, "black", 10},
      {"REZULTAT PRORAČUNA", true, "darkblue", 11},
      {"V_D (bez korekcije) = 102.488 m/s  (369.0 km/h)", true, "darkblue", 10},
      {"V_D (sa korekcijom) = 118.342 m/s  (426.0 km/h)", true, "red", 10},
      {"Cthetatheta = 29450.65 N * m/rad", false, "black", 10},
      {"Cthetatheta,korr = 39267.54 N * m/rad", false, "black", 10},
      {"J_char = 0.0000023850 m^4", false, "black", 10},
      {"l_char = 0.590 m", false, "black", 10},
      {"l_box,char = 0.295 m", false, "black", 10},
      {"e * l = 0.1475 m", false, "black", 10},
      {"Masa krila = 21.762 kg", true, "darkblue", 10},
  };
  // Equal sizes mean the page has no lines beyond the listed ones.
  ASSERT_EQ(page.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].text);
    const auto* line = std::get_if<PageLine>(&page[i]);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text, expected[i].text);
    EXPECT_EQ(line->bold, expected[i].bold);
    EXPECT_EQ(line->colour, expected[i].colour);
    EXPECT_EQ(line->size, expected[i].size);
  }
}

}  // namespace
}  // namespace orvanta
