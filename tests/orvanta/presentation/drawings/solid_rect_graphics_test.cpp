// The graphics page of the solid rectangular section: scales, texts, the
// centre marks and the summary line. Expected numbers and colours are the
// drawing's own for the default inputs (docs/worked_examples.md, example 7).
#include "orvanta/presentation/drawings/solid_rect_graphics.h"
#include "orvanta/presentation/drawings/speed_summary.h"

#include <gtest/gtest.h>

#include "orvanta/model/input_error.h"
#include "orvanta/model/solid_rect_model.h"
#include "tests/orvanta/model/model_test_support.h"
#include "tests/orvanta/presentation/page_test_support.h"

using test_support::find_text;
using test_support::inputs_with;
using test_support::line_starting;

namespace orvanta {
namespace {

SolidRectResults defaults() { return compute_solid_rect(inputs_with(ModelKind::SolidRect)); }

TEST(SolidRectGraphics, DefaultSectionIsLimitedByTheChord) {
  const SolidRectResults r = defaults();
  EXPECT_NEAR(solid_rect_section_scale(r), 300 / 0.59, 1e-9);
  const drawing::Sketch sketch = solid_rect_sketch(r);
  EXPECT_EQ(sketch.width, 1180);
  EXPECT_EQ(sketch.height, 720);
  EXPECT_EQ(sketch.background, "#0b1220");
  EXPECT_TRUE(find_text(sketch, "Skala preseka: 508.5 px/m  |  h/l = 0.1200"));
}

TEST(SolidRectGraphics, PlanformUsesOneScaleLimitedByTheHalfSpan) {
  // min(720/0.8, 480/5) = 96 px/m from the origin (120, 100).
  const drawing::Sketch sketch = solid_rect_sketch(defaults());
  const auto* wing = std::get_if<drawing::PolygonShape>(&sketch.shapes.at(1));
  ASSERT_NE(wing, nullptr);
  ASSERT_EQ(wing->points.size(), 4u);
  EXPECT_DOUBLE_EQ(wing->points[1].x, 120 + 0.8 * 96);
  EXPECT_DOUBLE_EQ(wing->points[2].x, 120 + 0.5 * 96);
  EXPECT_DOUBLE_EQ(wing->points[2].y, 100 + 5 * 96);
  EXPECT_EQ(wing->fill, "#1e3a8a");
}

TEST(SolidRectGraphics, ResultListAndDimensionTexts) {
  const drawing::Sketch sketch = solid_rect_sketch(defaults());
  for (const char* text :
       {"Rezultati:", "Cthetatheta=9.101e+05 N * m/rad", "V_D,korr=657.876 m/s", "m=1393.200 kg", "l_char=0.590 m",
        "h=0.071 m", "b/2=5.000 m", "e * l = 0.1475 m", "y_char=3.500 m\nl_char=0.590 m"}) {
    EXPECT_TRUE(find_text(sketch, text)) << text;
  }
  const auto h_text = find_text(sketch, "h=0.071 m");
  ASSERT_TRUE(h_text);
  EXPECT_EQ(h_text->angle, 90);
}

TEST(SolidRectGraphics, ShearCentreLiesEBehindTheAerodynamicCentre) {
  const drawing::Sketch sketch = solid_rect_sketch(defaults());
  const auto ac = find_text(sketch, "AC");
  const auto sc = find_text(sketch, "SC");
  ASSERT_TRUE(ac && sc);
  EXPECT_NEAR(sc->at.x - ac->at.x, 0.25 * 300, 1e-9);  // e_rel of the drawn chord
  EXPECT_EQ(ac->colour, "#dc2626");
  EXPECT_EQ(sc->colour, "#0f766e");
}

TEST(SolidRectGraphics, SummaryLineUnderTheDrawing) {
  // An empty line, then the corrected speed.
  const Page summary = corrected_speed_summary(defaults());
  ASSERT_EQ(summary.size(), 2u);
  EXPECT_EQ(line_starting(summary, "").text, "");
  const PageLine line = line_starting(summary, "V_D sa korekcijom = ");
  EXPECT_EQ(line.text, "V_D sa korekcijom = 657.876 m/s (2368.4 km/h)");
  EXPECT_TRUE(line.bold);
  EXPECT_EQ(line.colour, "red");
}

TEST(SolidRectGraphics, CharacteristicChordBeyondTheTipIsRefused) {
  // eta = 3 puts the section past the point where the chord vanishes.
  SolidRectResults r = defaults();
  r.l_char = -0.1;
  EXPECT_THROW(solid_rect_sketch(r), InputError);
}

}  // namespace
}  // namespace orvanta
