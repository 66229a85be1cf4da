// The gamma windows of the solid and NACA modules as data: the curve, the
// class marker and the header. Texts and colours are the windows' own for the
// default inputs.
#include "orvanta/presentation/gamma/solid_rect_gamma.h"

#include <cmath>

#include <gtest/gtest.h>

#include "orvanta/model/aircraft_classes.h"
#include "orvanta/model/full_naca_model.h"
#include "orvanta/model/solid_rect_model.h"
#include "orvanta/model/torsion_box_model.h"
#include "orvanta/presentation/gamma/naca_gamma.h"
#include "orvanta/presentation/gamma/torsion_box_gamma.h"
#include "tests/orvanta/model/model_test_support.h"
#include "tests/orvanta/presentation/page_test_support.h"

using test_support::inputs_with;

namespace orvanta {
namespace {

TEST(SolidRectGamma, CurveRunsFromHalfToOneAndMarksTheClass) {
  const SolidRectResults r = compute_solid_rect(inputs_with(ModelKind::SolidRect));
  const GammaWindowContent c = solid_rect_gamma_content(r);
  EXPECT_EQ(c.window_title, "Graf analize uticaja gamma - puni pravougaoni presek");
  // 26 points from 0.5 to 1.0 give steps of 0.02; each speed is V_D / sqrt(gamma), so the first is
  // 569.738 * sqrt(2), about 805.7 m/s.
  ASSERT_EQ(c.plot.gamma.size(), 26u);
  EXPECT_DOUBLE_EQ(c.plot.gamma.front(), 0.5);
  EXPECT_NEAR(c.plot.gamma.back(), 1.0, 1e-12);
  EXPECT_NEAR(c.plot.speed.front(), 569.738 * std::sqrt(2.0), 1e-3);
  EXPECT_NEAR(c.plot.speed.back(), 569.738, 1e-3);
  EXPECT_EQ(c.plot.curve_label, "V_D(gamma)=V_D/sqrtgamma");
  ASSERT_EQ(c.plot.markers.size(), 1u);
  EXPECT_EQ(c.plot.markers[0].label, "Izabrana klasa");
  EXPECT_DOUBLE_EQ(c.plot.markers[0].x, 0.75);
  // The class point at gamma = 0.75 lies on the same curve: 569.738 / sqrt(0.75) = 657.876 m/s,
  // the corrected speed in the header.
  EXPECT_NEAR(c.plot.markers[0].y, 657.876, 1e-3);
  EXPECT_DOUBLE_EQ(c.plot.markers[0].area_pt2, 80.0);
  EXPECT_TRUE(c.plot.annotations.empty());
  EXPECT_EQ(c.plot.x_label, "gamma [-]");
  EXPECT_EQ(c.plot.y_label, "V_D [m/s]");
  EXPECT_EQ(c.plot.title, "Uticaj faktora gamma na brzinu divergencije");
  // The solid window has only a header band and no footer.
  EXPECT_FALSE(c.footer);
  ASSERT_EQ(c.header.lines.size(), 2u);
  EXPECT_EQ(c.header.lines[0].text, "Graf V_D(gamma) - puni pravougaoni presek");
  EXPECT_EQ(c.header.lines[1].text, "Klasa: GA avion (Cessna 172) | gamma=0.750 | V_D,korr=657.876 m/s");
  // No label style of its own: dark text on the theme's frame colour.
  EXPECT_EQ(c.header.background, "#dcdad5");
  EXPECT_EQ(c.header.lines[1].background, "#dcdad5");
}

TEST(SolidRectGamma, AnotherClassMovesThePointAlongTheSameCurve) {
  const auto base = solid_rect_gamma_content(compute_solid_rect(inputs_with(ModelKind::SolidRect)));
  // For every class the curve stays the same point for point, and only the marker moves to (gamma,
  // 569.738 / sqrt(gamma)); the uncorrected speed therefore does not depend on the class.
  for (const auto& cls : get_class_corrections()) {
    SCOPED_TRACE(cls.name);
    const auto other =
        solid_rect_gamma_content(compute_solid_rect(inputs_with(ModelKind::SolidRect, {{"aircraft_class", cls.name}})));
    EXPECT_EQ(other.plot.speed, base.plot.speed);
    EXPECT_DOUBLE_EQ(other.plot.markers[0].x, cls.gamma);
    EXPECT_NEAR(other.plot.markers[0].y, 569.738 / std::sqrt(cls.gamma), 1e-3);
  }
}

TEST(AirfoilGamma, DarkHeaderNamesTheProfile) {
  const auto r =
      compute_full_naca(inputs_with(ModelKind::FullNaca, {{"naca_family", "NACA 5"}, {"naca_code", "23015"}}));
  const GammaWindowContent c = naca_gamma_content(r);
  EXPECT_EQ(c.window_title, "Graf analize uticaja gamma - aeroprofil");
  EXPECT_EQ(c.header.background, "#0f172a");
  ASSERT_EQ(c.header.lines.size(), 2u);
  EXPECT_EQ(c.header.lines[0].text, "Graf V_D(gamma) - aeroprofil");
  EXPECT_EQ(c.header.lines[0].colour, "#f8fafc");
  EXPECT_TRUE(c.header.lines[0].bold);
  EXPECT_EQ(c.header.lines[0].size, 11);
  // The check is a prefix match at position 0, so the header line may carry more text after the
  // speed.
  EXPECT_EQ(c.header.lines[1].text.rfind("NACA 23015 | gamma=0.750 | V_D,korr=738.987 m/s", 0), 0u);
  EXPECT_EQ(c.header.lines[1].colour, "#dbeafe");
  EXPECT_EQ(c.header.lines[1].background, "#0f172a");
  EXPECT_EQ(c.plot.curve_label, "V_D(gamma)=V_D/sqrtgamma");
}

// A label's background is its band's: no dark strip behind the text on a light band.
TEST(GammaBands, EveryBandIsPaintedInItsLabelsBackground) {
  // Covers all three gamma windows at their default inputs.
  const std::vector<std::pair<std::string, GammaWindowContent>> windows = {
      {"torsion box", torsion_box_gamma_content(compute_torsion_box(inputs_with(ModelKind::TorsionBox)))},
      {"solid", solid_rect_gamma_content(compute_solid_rect(inputs_with(ModelKind::SolidRect)))},
      {"NACA", naca_gamma_content(compute_full_naca(inputs_with(ModelKind::FullNaca)))},
  };
  for (const auto& [name, c] : windows) {
    // The header band is always checked; the footer band is added only when the window has one.
    std::vector<GammaBand> bands = {c.header};
    if (c.footer) bands.push_back(*c.footer);
    for (const GammaBand& band : bands) {
      // Every label in a band must share the band's background colour.
      for (const GammaBandLine& line : band.lines)
        EXPECT_EQ(line.background, band.background) << name << ": " << line.text;
    }
  }
}

}  // namespace
}  // namespace orvanta
