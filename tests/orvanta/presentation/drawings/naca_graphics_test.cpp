// The graphics pages of the two NACA modules: scales, notes and the profile
// contour. Expected scales and texts are the drawings' own for the default
// inputs.
#include "orvanta/presentation/drawings/full_naca_graphics.h"

#include <gtest/gtest.h>

#include "orvanta/model/full_naca_model.h"
#include "orvanta/model/naca_box_model.h"
#include "orvanta/presentation/drawings/naca_box_graphics.h"
#include "tests/orvanta/model/model_test_support.h"
#include "tests/orvanta/presentation/page_test_support.h"

using test_support::find_text;
using test_support::inputs_with;

namespace orvanta {
namespace {

// Returns the second shape of the sketch as a polygon, so these tests rely on the planform being
// shape 1; `at` throws if the sketch has fewer than two shapes, and `std::get` throws if that
// shape is another alternative.
const drawing::PolygonShape& planform_of(const drawing::Sketch& sketch) {
  return std::get<drawing::PolygonShape>(sketch.shapes.at(1));
}

// Takes the full-NACA results for the default inputs and checks the section scale, the sketch
// height, the planform corners and the note and result texts drawn on the canvas.
TEST(AirfoilGraphics, DefaultScalesAndNote) {
  const FullNacaResults r = compute_full_naca(inputs_with(ModelKind::FullNaca));
  // 305 px, where 335 px put the height label off the canvas: 334.9462 * 305 / 335.
  EXPECT_NEAR(full_naca_section_mapping(r).scale, 304.9510, 5e-5);
  const drawing::Sketch sketch = full_naca_sketch(r);
  EXPECT_EQ(sketch.height, 760);
  // 90 px/m: the half-span limits the planform (450/5 < 620/0.8).
  EXPECT_DOUBLE_EQ(planform_of(sketch).points[1].x, 90 + 0.8 * 90);
  // The tip row lies at 95 + 5 * 90 = 545 px: the planform starts at y = 95, and the 5 m half-span
  // is drawn at the same 90 px/m as the root chord.
  EXPECT_DOUBLE_EQ(planform_of(sketch).points[3].y, 95 + 5 * 90);
  EXPECT_TRUE(find_text(sketch, "Skala preseka: 516.9 px/m  |  h/l = 0.12159"));
  EXPECT_TRUE(find_text(sketch, "Grafički prikaz - NACA 2412 aeroprofil i trapezno krilo"));
  EXPECT_TRUE(find_text(sketch, "Puni poprečni presek - NACA 2412 (stvarna razmera)"));
  // Each result text must appear somewhere in the sketch, and the streamed text names the missing
  // one when the check fails.
  for (const char* text : {"\u0100 = 0.082277", "h/c = 0.12159", "J_char = 4.3571e-05 m^4", "V_D,korr = 540.626 m/s",
                           "m = 955.234 kg", "l_char = 0.590 m", "h = 0.072 m"}) {
    EXPECT_TRUE(find_text(sketch, text)) << text;
  }
}

TEST(AirfoilGraphics, CamberedContourStartsAheadOfTheLeadingEdge) {
  const FullNacaResults r = compute_full_naca(inputs_with(ModelKind::FullNaca));
  const NacaSectionMapping m = full_naca_section_mapping(r);
  // The cambered contour's smallest x lies below zero by less than 0.001, so the profile reaches
  // just ahead of x = 0.
  EXPECT_LT(m.min_x, 0.0);
  EXPECT_GT(m.min_x, -0.001);
  const drawing::Sketch sketch = full_naca_sketch(r);
  // The AC mark stands over the quarter chord of the mapped contour, not a quarter of the drawn width.
  const auto ac = find_text(sketch, "AC");
  ASSERT_TRUE(ac);
  EXPECT_NEAR(ac->at.x, m.map({0.25, 0.0}).x, 1e-9);
  // The mapping sends min_x to sx, so the contour's front point, not x = 0, sets the drawn left
  // edge.
  EXPECT_NEAR(m.map({m.min_x, 0.0}).x, m.sx, 1e-9);
}

TEST(AirfoilBoxGraphics, DefaultScalesAndNote) {
  const NacaBoxResults r = compute_naca_box(inputs_with(ModelKind::NacaBox));
  // Same default-input checks for the torsion box inside the NACA profile, with its own section
  // scale and a taller 780 px canvas.
  EXPECT_NEAR(naca_box_section_mapping(r).scale, 344.9460, 5e-5);
  const drawing::Sketch sketch = naca_box_sketch(r);
  EXPECT_EQ(sketch.height, 780);
  // 86 px/m: min(600/0.8, 430/5).
  EXPECT_DOUBLE_EQ(planform_of(sketch).points[2].y, 95 + 5 * 86);
  EXPECT_TRUE(find_text(sketch, "x1/c=0.150, x2/c=0.650  |  l_box,char=0.295 m  |  \u0100_cell=0.054660"));
  EXPECT_TRUE(find_text(sketch, "Grafički prikaz - Torziona kutija u NACA 2412 aeroprofilu"));
  for (const char* text : {"x1", "x2", "l_char = 0.590 m", "e * l = 0.1475 m", "V_D,korr=109.971 m/s"}) {
    EXPECT_TRUE(find_text(sketch, text)) << text;
  }
  // The box drawing leaves out the aerodynamic-centre note that the full-section drawing carries.
  EXPECT_FALSE(find_text(sketch, "x_AC=0.25c"));
}

// The spars are picked out by their colour and must be exactly two: front at x1/c = 0.15 and rear
// at x2/c = 0.65, the values printed in the note, both placed through the same mapping as the
// contour.
TEST(AirfoilBoxGraphics, SparsJoinTheCellEndsInTheSharedMapping) {
  const NacaBoxResults r = compute_naca_box(inputs_with(ModelKind::NacaBox));
  const NacaSectionMapping m = naca_box_section_mapping(r);
  const drawing::Sketch sketch = naca_box_sketch(r);
  std::vector<drawing::LineShape> spars;
  for (const auto& shape : sketch.shapes) {
    if (const auto* line = std::get_if<drawing::LineShape>(&shape); line && line->colour == "#fbbf24") {
      spars.push_back(*line);
    }
  }
  ASSERT_EQ(spars.size(), 2u);
  EXPECT_NEAR(spars[0].points[0].x, m.x_at(0.15), 1e-6);
  EXPECT_NEAR(spars[1].points[0].x, m.x_at(0.65), 1e-6);
  // The front spar runs downward from its first point, with a length equal to the front cell
  // height at the section scale.
  EXPECT_NEAR(spars[0].points[1].y - spars[0].points[0].y, r.geom.h_front * m.scale, 1e-6);
}

TEST(AirfoilBoxGraphics, TitleNamesTheTransferredProfile) {
  const NacaBoxResults r = compute_naca_box(
      inputs_with(ModelKind::NacaBox,
                  {{"b", "10.67"}, {"ls", "1.6"}, {"ln", "1.36"}, {"naca_family", "NACA 5"}, {"naca_code", "23015"}}));
  // The title follows the chosen family and code, so a NACA 5 profile 23015 is named in place of
  // the default 2412.
  EXPECT_TRUE(find_text(naca_box_sketch(r), "Grafički prikaz - Torziona kutija u NACA 23015 aeroprofilu"));
}

}  // namespace
}  // namespace orvanta
