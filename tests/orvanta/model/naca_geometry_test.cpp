// NACA 4- and 5-digit geometry: the cosine spacing, the thickness law with its
// open trailing edge, areas, heights and the cell between the spars. The
// areas are those of the 161-point contour; docs/validation.md, section (d),
// sets them against the closed form 0.685·t·c² (0012: 0.082205, 2412: 0.082277),
// and each overall height lies near the thickness its designation names.
#include "orvanta/model/naca_geometry.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/orvanta/model/model_test_support.h"

namespace orvanta {
namespace {

TEST(CosineSpacing, StartsAndEndsExactlyAndCrowdsAtTheEdges) {
  const std::vector<double> x = cosine_spacing();
  ASSERT_EQ(x.size(), 161u);
  EXPECT_EQ(x.front(), 0.0);
  EXPECT_QUOTED(x[1], "0.0000963798");
  EXPECT_QUOTED(x[2], "0.0003854819");
  EXPECT_QUOTED(x[159], "0.9999036202");
  EXPECT_EQ(x.back(), 1.0);
}

TEST(NacaThickness, LeavesTheOpenTrailingEdge) {
  EXPECT_EQ(naca_thickness(0.0, 0.12), 0.0);
  EXPECT_NEAR(naca_thickness(1.0, 0.12), 0.0105 * 0.12, 1e-15);
}

struct ProfileCase {
  const char* family;
  const char* code;
  const char* Abar;
  const char* h_rel;
};

void PrintTo(const ProfileCase& c, std::ostream* os) { *os << c.code; }

class ProfileGeometryCase : public ::testing::TestWithParam<ProfileCase> {};

TEST_P(ProfileGeometryCase, AreaAndOverallHeightMatchTheDesignation) {
  const ProfileGeometry g = profile_geometry(GetParam().family, GetParam().code);
  EXPECT_EQ(g.upper.size(), 161u);
  EXPECT_EQ(g.lower.size(), 161u);
  EXPECT_QUOTED(g.Abar, GetParam().Abar);
  EXPECT_QUOTED(g.h_rel, GetParam().h_rel);
}

INSTANTIATE_TEST_SUITE_P(Designations, ProfileGeometryCase,
                         ::testing::Values(ProfileCase{"NACA 4", "0012", "0.08220480", "0.120035"},
                                           ProfileCase{"NACA 4", "2412", "0.08227685", "0.121591"},
                                           ProfileCase{"NACA 4", "4412", "0.08249208", "0.127858"},
                                           ProfileCase{"NACA 4", "6409", "0.06213584", "0.115890"},
                                           ProfileCase{"NACA 5", "23015", "0.10288522", "0.150871"},
                                           ProfileCase{"NACA 5", "23012", "0.08230817", "0.121090"},
                                           ProfileCase{"NACA 5", "23112", "0.08230817", "0.121090"}),
                         [](const auto& info) { return std::string(info.param.code); });

TEST(ProfileGeometry, SymmetricProfileIsClosedAtTheNoseAndOpenAtTheTail) {
  const ProfileGeometry g = profile_geometry("NACA 4", "0012");
  EXPECT_EQ(g.upper.front(), (Point{0.0, 0.0}));
  EXPECT_EQ(g.lower.front(), (Point{0.0, 0.0}));
  EXPECT_EQ(g.L_le, 0.0);
  EXPECT_QUOTED(g.L_te, "0.00252");
  EXPECT_QUOTED(g.L_upper, "1.019627");
  EXPECT_QUOTED(g.L_lower, "1.019627");
}

TEST(ProfileGeometry, OverallHeightOfACamberedProfileSpansItsExtremes) {
  const ProfileGeometry g = profile_geometry("NACA 4", "2412");
  double highest = -1, lowest = 1;
  for (const Surface* s : {&g.upper, &g.lower}) {
    for (const Point& p : *s) {
      highest = std::max(highest, p.y);
      lowest = std::min(lowest, p.y);
    }
  }
  EXPECT_QUOTED(highest, "0.079217");
  EXPECT_QUOTED(lowest, "-0.042375");
}

TEST(ProfileGeometry, TrailingEdgeGapIsTwoPercentOfThickness) {
  EXPECT_QUOTED(profile_geometry("NACA 4", "6409").L_te, "0.00189");
  EXPECT_QUOTED(profile_geometry("NACA 5", "23015").L_te, "0.00315");
}

TEST(Naca5Coordinates, ReflexRowAndUnknownRowGiveTheContourOf23012) {
  const Surfaces base = naca5_coordinates("23012");
  for (const char* code : {"23112", "43012"}) {
    const Surfaces other = naca5_coordinates(code);
    EXPECT_EQ(other.upper, base.upper) << code;
    EXPECT_EQ(other.lower, base.lower) << code;
  }
}

TEST(Naca5Coordinates, CamberedNoseRunsSlightlyAheadOfTheLeadingEdge) {
  const Surfaces s = naca5_coordinates("23015");
  const auto lowest_upper_x =
      std::min_element(s.upper.begin(), s.upper.end(), [](auto& a, auto& b) { return a.x < b.x; })->x;
  EXPECT_LT(lowest_upper_x, -0.0005);
  EXPECT_GT(lowest_upper_x, -0.002);
  for (const Point& p : s.lower) {
    EXPECT_GE(p.x, 0.0);
    EXPECT_LE(p.x, 1.0);
  }
}

struct CellCase {
  const char* family;
  const char* code;
  const char* Abar;
  const char* L_upper;
  const char* L_lower;
  const char* h_front;
  const char* h_rear;
};

void PrintTo(const CellCase& c, std::ostream* os) { *os << c.code; }

class SegmentGeometryCase : public ::testing::TestWithParam<CellCase> {};

TEST_P(SegmentGeometryCase, CellBetweenTheSparsMatchesTheDesignation) {
  const CellCase& c = GetParam();
  const SegmentGeometry g = segment_profile_geometry(c.family, c.code, 0.15, 0.65);
  EXPECT_QUOTED(g.Abar, c.Abar);
  EXPECT_QUOTED(g.L_upper, c.L_upper);
  EXPECT_QUOTED(g.L_lower, c.L_lower);
  EXPECT_QUOTED(g.h_front, c.h_front);
  EXPECT_QUOTED(g.h_rear, c.h_rear);
}

INSTANTIATE_TEST_SUITE_P(
    Designations, SegmentGeometryCase,
    ::testing::Values(CellCase{"NACA 5", "23015", "0.06831559", "0.501751", "0.501028", "0.133624", "0.103337"},
                      CellCase{"NACA 4", "2412", "0.05466026", "0.501535", "0.500442", "0.107091", "0.082681"}),
    [](const auto& info) { return std::string(info.param.code); });

TEST(SegmentGeometry, SamplesTheSkinsAtEquallySpacedStationsBetweenTheSpars) {
  const SegmentGeometry g = segment_profile_geometry("NACA 4", "2412", 0.15, 0.65);
  ASSERT_EQ(g.upper_full.size(), 241u);
  ASSERT_EQ(g.lower_full.size(), 241u);
  ASSERT_EQ(g.upper.size(), 161u);
  ASSERT_EQ(g.lower.size(), 161u);
  EXPECT_EQ(g.x_front, 0.15);
  EXPECT_EQ(g.x_rear, 0.65);
  EXPECT_EQ(g.upper.front().x, 0.15);
  EXPECT_EQ(g.upper.back().x, 0.65);
  EXPECT_DOUBLE_EQ(g.lower[80].x, 0.40);
  EXPECT_EQ(g.upper[80].y, interp_y(g.upper_full, g.upper[80].x));
  EXPECT_EQ(g.h_front, std::abs(g.upper.front().y - g.lower.front().y));
}

// The skins are sampled through a table of where the contour's points lie;
// every sample must be the plain interpolation of the whole contour, also for
// spars on a contour point, on a table boundary or at the profile's ends.
TEST(SegmentGeometry, EverySkinPointIsTheInterpolationOfTheWholeContour) {
  const Surface upper_2412 = naca4_coordinates("2412", full_contour_stations).upper;
  const double on_a_point = sorted_by_x(upper_2412)[37].x;
  const struct {
    const char* family;
    const char* code;
    double x1;
    double x2;
  } cells[] = {{"NACA 4", "2412", 0.15, 0.65},
               {"NACA 4", "2412", on_a_point, 0.7},
               {"NACA 4", "2412", 1.0 / 4096, 1000.0 / 4096},
               {"NACA 5", "23015", 1e-9, 1 - 1e-9},
               {"NACA 5", "23015", -0.01, 1.01},
               {"NACA 4", "0012", 0.65, 0.15}};
  for (const auto& cell : cells) {
    const SegmentGeometry g = segment_profile_geometry(cell.family, cell.code, cell.x1, cell.x2);
    for (std::size_t j = 0; j < g.upper.size(); ++j) {
      ASSERT_EQ(g.upper[j].y, interp_y(g.upper_full, g.upper[j].x)) << cell.code << " upper station " << j;
      ASSERT_EQ(g.lower[j].y, interp_y(g.lower_full, g.lower[j].x)) << cell.code << " lower station " << j;
    }
  }
}

TEST(InterpY, ReturnsTheEndValuesOutsideTheSurface) {
  const Surface s = {{0.0, 1.0}, {0.5, 2.0}, {1.0, 3.0}};
  EXPECT_EQ(interp_y(s, -0.1), 1.0);
  EXPECT_EQ(interp_y(s, 0.0), 1.0);
  EXPECT_EQ(interp_y(s, 1.0), 3.0);
  EXPECT_EQ(interp_y(s, 2.0), 3.0);
}

TEST(InterpY, InterpolatesOnTheSortedCopy) {
  const Surface unsorted = {{1.0, 3.0}, {0.0, 1.0}, {0.5, 2.0}};
  EXPECT_DOUBLE_EQ(interp_y(unsorted, 0.25), 1.5);
  EXPECT_DOUBLE_EQ(interp_y(unsorted, 0.75), 2.5);
}

TEST(InterpY, TakesTheMeanOnlyWhenTheFirstBracketingPairSharesItsX) {
  const Surface step = {{0.0, 0.0}, {0.5, 1.0}, {0.5, 3.0}, {1.0, 0.0}};
  // xq = 0.5 is first bracketed by (0, 0)-(0.5, 1): a plain interpolation.
  EXPECT_DOUBLE_EQ(interp_y(step, 0.5), 1.0);
  const Surface near_step = {{0.0, 0.0}, {0.5, 1.0}, {0.5 + 5e-13, 3.0}, {1.0, 0.0}};
  EXPECT_DOUBLE_EQ(interp_y(near_step, 0.5 + 2e-13), 2.0);
}

TEST(InterpY, KeepsTheOrderOfEqualXWhenSorting) {
  const Surface s = {{0.5 + 1e-13, 1.0}, {0.5, 9.0}, {0.0, 0.0}, {0.5, 7.0}, {1.0, 0.0}};
  // Sorted: ..., (0.5, 9), (0.5, 7), (0.5 + 1e-13, 1); the last pair brackets xq.
  EXPECT_DOUBLE_EQ(interp_y(s, 0.5 + 5e-14), 4.0);
}

}  // namespace
}  // namespace orvanta
