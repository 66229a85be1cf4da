// The study windows' small parts: slider grids, colours, wrapped plot messages.
#include <algorithm>

#include <gtest/gtest.h>

#include "orvanta/studies/content/slider_grid.h"
#include "orvanta/studies/content/study_colours.h"
#include "orvanta/studies/content/wrap_words.h"
#include "orvanta/studies/study_view.h"

namespace orvanta {
namespace {

TEST(SliderGrid, ValuesAreBroughtOntoTheRangeAndStepGrid) {
  struct Case {
    // The grid is held by reference; both grids are namespace-level objects, so the references
    // stay valid for the whole loop.
    const SliderGrid& grid;
    double value;
    std::string label;
  };
  // Worked cases: the wall grid runs from 0.20 to 5.00 in steps of 0.05 with two decimals, so 0.1
  // and 7.0 clamp to the ends and 1.26 goes to the nearest step, 1.25. The hbar grid runs from
  // 0.030 to 0.300 and shows three decimals.
  const Case cases[] = {
      {wall_slider_grid, 1.0, "1.00"},    {wall_slider_grid, 0.1, "0.20"},   {wall_slider_grid, 7.0, "5.00"},
      {wall_slider_grid, 1.26, "1.25"},   {wall_slider_grid, 0.2, "0.20"},   {wall_slider_grid, 5.0, "5.00"},
      {hbar_slider_grid, 0.12, "0.120"},  {hbar_slider_grid, 0.02, "0.030"}, {hbar_slider_grid, 0.5, "0.300"},
      {hbar_slider_grid, 0.125, "0.125"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.grid.label(c.grid.position(c.value)), c.label) << c.value;
}

TEST(SliderGrid, EveryPositionIsAnExactDecimal) {
  // EXPECT_EQ on doubles demands the exact double of each decimal literal, which repeated addition
  // of a step need not produce.
  EXPECT_EQ(wall_slider_grid.value(wall_slider_grid.position(1.0)), 1.0);
  EXPECT_EQ(wall_slider_grid.value(wall_slider_grid.position(1.25)), 1.25);
  EXPECT_EQ(hbar_slider_grid.value(hbar_slider_grid.position(0.12)), 0.12);
  // Position 0 is the bottom of each range and position steps is the top, giving 0.2 and 5.0 for
  // walls and 0.3 for hbar; that makes 96 wall steps of 0.05 and 54 hbar steps of 0.005.
  EXPECT_EQ(wall_slider_grid.value(0), 0.2);
  EXPECT_EQ(wall_slider_grid.value(wall_slider_grid.steps), 5.0);
  EXPECT_EQ(hbar_slider_grid.value(hbar_slider_grid.steps), 0.3);
}

TEST(StudyColours, ModulePaletteWithFixedRedAndGreen) {
  const StudyColours c = study_colours(dark_palette());
  EXPECT_EQ(c.background, "#0f172a");
  EXPECT_EQ(c.panel, "#1e293b");
  EXPECT_EQ(c.card, "#0b1220");
  EXPECT_EQ(c.secondary, "#dbeafe");
  EXPECT_EQ(c.accent, "#60a5fa");
  EXPECT_EQ(c.red, "#f87171");
  EXPECT_EQ(c.green, "#86efac");
}

TEST(StudyColours, MissingKeysTakeTheStudysOwnFallbacks) {
  // Only "bg" is given, so every other colour comes from the study's own fallbacks.
  const StudyColours c = study_colours(Palette{{"bg", "#123456"}});
  EXPECT_EQ(c.background, "#123456");
  EXPECT_EQ(c.secondary, "#cbd5e1");
  EXPECT_EQ(c.card, "#0b1220");
  EXPECT_EQ(c.border, "#334155");
}

TEST(WrapWords, LinesBreakAtBlanksWithinTheWidthCountingCharacters) {
  // "Deljenje nulom" is exactly 14 characters and fits; "pri računanju" has 13 characters but 14
  // bytes, since č takes two bytes in UTF-8, so the width counts characters.
  EXPECT_EQ(wrap_words("Deljenje nulom pri računanju", 14), "Deljenje nulom\npri računanju");
  EXPECT_EQ(wrap_words("kratko", 40), "kratko");
  // A word longer than the width stays whole on a line of its own.
  EXPECT_EQ(wrap_words("a nepreglednorečdugačka b", 5), "a\nnepreglednorečdugačka\nb");
}

TEST(WrapWords, BreaksOnlyAtBlanksWhateverTheMeasure) {
  // Two units per character: a line of at most 20 units holds 10 characters.
  const auto doubled = [](std::string_view line) { return 2.0 * static_cast<double>(line.size()); };
  // Worked case: "S=+0.202 |" and "+20.19%/mm" are 10 characters, or 20 units, and each fills a
  // line; the three blanks at the break disappear. "(t1=+0.048)" is 22 units but has no blank to
  // break at, so it stays whole.
  EXPECT_EQ(wrap_words("S=+0.202 | +20.19%/mm   (t1=+0.048)", 20, doubled), "S=+0.202 |\n+20.19%/mm\n(t1=+0.048)");
  // 17 characters make 34 units, which is under 40, so there is no break and the inner blanks
  // stay.
  EXPECT_EQ(wrap_words("+20.19%/mm   (t1)", 40, doubled), "+20.19%/mm   (t1)") << "blanks inside a line stay";
}

TEST(StudyRows, PlaceholdersKeepLabelsAndColours) {
  // point_rows of an empty point, with every value replaced by failure_text, which the loop below
  // expects to read "Greška".
  const std::vector<LiveRow> rows = with_all_values(point_rows({}), failure_text);
  ASSERT_EQ(rows.size(), 7u);
  for (const LiveRow& row : rows) EXPECT_EQ(row.value, "Greška") << row.label;
  const auto speed =
      std::find_if(rows.begin(), rows.end(), [](const LiveRow& r) { return r.label == "V_D bez korekcije"; });
  ASSERT_NE(speed, rows.end());
  EXPECT_EQ(speed->colour, LiveColour::Green);
}

TEST(StudyRows, ZeroMassGivesNoInfiniteRatio) {
  // Zero speed over zero mass would be 0/0; the ratio row must show neither inf nor nan.
  StudyPoint p;
  p.V_div_corr = 0;
  p.mass_wing = 0;
  for (const LiveRow& row : point_rows(p)) {
    EXPECT_EQ(row.value.find("inf"), std::string::npos) << row.label;
    EXPECT_EQ(row.value.find("nan"), std::string::npos) << row.label;
  }
}

}  // namespace
}  // namespace orvanta
