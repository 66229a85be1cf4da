// How a printed line becomes an output item (title, formula, emphasis, plain,
// spacer) and how each looks. The rules, limits and colours are the output
// area's own (orvanta/presentation/output/output_item.cpp); each case sits at a
// rule's edge.
#include "orvanta/presentation/output/output_item.h"

#include <string>

#include <gtest/gtest.h>

#include "orvanta/presentation/output/output_item_style.h"

namespace orvanta {
namespace {

struct LineCase {
  const char* text;
  bool bold;
  const char* colour;
  OutputKind expected;
};

class LineClassification : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineClassification, FirstMatchingRuleDecides) {
  const LineCase& c = GetParam();
  EXPECT_EQ(make_line_item(c.text, c.bold, c.colour).kind, c.expected) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Examples, LineClassification,
    ::testing::Values(LineCase{"", false, "black", OutputKind::Spacer},
                      LineCase{"3) Promena tetive duž poluraspona", true, "darkgreen", OutputKind::SectionTitle},
                      LineCase{"Osnovne relacije", true, "navy", OutputKind::SectionTitle},
                      LineCase{"KONAČNI REZULTATI", true, "darkblue", OutputKind::SectionTitle},
                      LineCase{"  INFO - PUNI PRAVOUGAONI PRESEK", true, "black", OutputKind::SectionTitle},
                      LineCase{"REZULTAT PRORAČUNA", true, "red", OutputKind::SectionTitle},
                      // Title prefixes only count for bold lines.
                      LineCase{"PRORAČUN BRZINE DIVERGENCIJE KRILA", false, "black", OutputKind::Plain},
                      LineCase{"C_z = 1.5 [-]", false, "black", OutputKind::Formula},
                      LineCase{"Klasa aviona = GA avion (Cessna 172)", false, "black", OutputKind::Plain},
                      LineCase{"e * l = 0.1475 [m]", true, "darkblue", OutputKind::Formula},
                      LineCase{"Cthetatheta = 29450.7 [N * m/rad]", true, "darkblue", OutputKind::Emphasis},
                      LineCase{"V_D sa korekcijom = 118.342 [m/s]", true, "red", OutputKind::Emphasis},
                      LineCase{"Konturalni integral određuje se iz relacije:", false, "black", OutputKind::Formula},
                      LineCase{"Konturalni integral:", true, "darkblue", OutputKind::Formula},
                      LineCase{"MASA KRILA = 21.762 [kg]", true, "darkblue", OutputKind::Formula},
                      LineCase{"Masa krila = 21.762 kg", true, "darkblue", OutputKind::Emphasis},
                      // Purple makes a formula of any text, exempt prefix or not.
                      LineCase{"Klasa aviona", false, "purple", OutputKind::Formula},
                      LineCase{"Opšta formula:", true, "darkblue", OutputKind::Emphasis},
                      LineCase{"Opšta formula:", false, "black", OutputKind::Plain},
                      // A non-black, non-listed colour changes nothing about the kind.
                      LineCase{"Napomena", true, "#ff00ff", OutputKind::Plain},
                      LineCase{"   ", false, "black", OutputKind::Plain},
                      LineCase{"ρ_m", false, "black", OutputKind::Plain},
                      LineCase{"a · b", false, "black", OutputKind::Formula},
                      LineCase{"sqrt of two", false, "black", OutputKind::Formula},
                      LineCase{"površina [m^2]", false, "black", OutputKind::Formula}));

TEST(LineClassification, FormulaLikeTextOf155CharactersOrMoreIsPlain) {
  const std::string head = "a = ";
  const std::string just_short = head + std::string(154 - head.size(), 'x');
  const std::string too_long = head + std::string(155 - head.size(), 'x');
  EXPECT_EQ(make_line_item(just_short).kind, OutputKind::Formula);
  EXPECT_EQ(make_line_item(too_long).kind, OutputKind::Plain);
}

TEST(LineClassification, LengthCountsCharactersNotBytes) {
  // 150 two-byte letters: 300 bytes but 154 characters.
  std::string text = "a = ";
  for (int i = 0; i < 150; ++i) text += "č";
  EXPECT_EQ(make_line_item(text).kind, OutputKind::Formula);
}

TEST(LineClassification, LengthIsTakenAfterTrimming) {
  const std::string body = "a = " + std::string(150, 'x');
  EXPECT_EQ(make_line_item("    " + body + "    ").kind, OutputKind::Formula);
}

TEST(OutputItem, KeepsTheSubstitutedTextForTheReadBack) {
  const OutputItem item = make_line_item("ρ · g = √x");
  EXPECT_EQ(item.text, "rho  *  g = sqrtx");
  const std::vector<OutputItem> items = {item, make_line_item(""), make_drawing_item(),
                                         make_table_row_item({"ρ", "Gustina", "kg/m³"}, true)};
  const std::vector<std::string> expected = {"rho  *  g = sqrtx", "rho", "Gustina", "kg/m^3"};
  EXPECT_EQ(output_item_texts(items), expected);
}

TEST(OutputItem, SpacerHeightIsThreeTimesPadyButAtLeastSix) {
  EXPECT_EQ(spacer_height(4), 12);
  EXPECT_EQ(spacer_height(2), 6);
  EXPECT_EQ(spacer_height(0), 6);
  EXPECT_EQ(output_item_style(make_line_item("", false, "black", 4), OutputColours{}).height, 12);
  EXPECT_EQ(output_item_style(make_line_item(""), OutputColours{}).height, 6);
}

TEST(OutputItemStyle, SectionTitleIsACardWithBlueBoldTextOfAtLeastSize11) {
  const OutputColours colours;
  const OutputItemStyle s = output_item_style(make_line_item("1) Ulaz", true, "darkgreen", 2, 10), colours);
  EXPECT_EQ(s.background, "#1e293b");
  EXPECT_EQ(s.border, "#334155");
  EXPECT_EQ(s.foreground, "#60a5fa");
  EXPECT_EQ(s.font_size, 11);
  EXPECT_TRUE(s.bold);
  EXPECT_EQ(s.wrap_px, 1250);
  EXPECT_EQ(output_item_style(make_line_item("T", true, "navy", 4, 12), colours).font_size, 12);
}

TEST(OutputItemStyle, FormulaIsAMonospacedCodeBoxBoldOnlyWhenAsked) {
  const OutputColours colours;
  const OutputItemStyle normal = output_item_style(make_line_item("C_z = 1.5 [-]"), colours);
  EXPECT_EQ(normal.font_family, "Consolas");
  EXPECT_EQ(normal.background, "#08111f");
  EXPECT_EQ(normal.foreground, "#dbeafe");
  EXPECT_EQ(normal.wrap_px, 1220);
  EXPECT_FALSE(normal.bold);
  EXPECT_TRUE(output_item_style(make_line_item("e * l = 1", true, "darkblue"), colours).bold);
}

TEST(OutputItemStyle, EmphasisAndPlainTakeTheDisplayedColourOfTheirName) {
  const OutputColours colours;
  EXPECT_EQ(output_item_style(make_line_item("V_D sa korekcijom", true, "red"), colours).foreground, "#ff3333");
  EXPECT_EQ(output_item_style(make_line_item("V_D bez", true, "darkblue"), colours).foreground, "#60a5fa");
  EXPECT_EQ(output_item_style(make_line_item("Tekst"), colours).foreground, "#f8fafc");
  EXPECT_EQ(output_item_style(make_line_item("Tekst", false, "#abcdef"), colours).foreground, "#abcdef");
  const OutputItemStyle plain = output_item_style(make_line_item("Tekst", false, "black", 5, 9), colours);
  EXPECT_EQ(plain.outer.top, 5);
  EXPECT_EQ(plain.outer.bottom, 5);
  EXPECT_EQ(plain.font_size, 9);
}

TEST(OutputItemStyle, TableHeadIsBoldBlueOnCodeBackground) {
  const OutputColours colours;
  const OutputItemStyle head = output_item_style(make_table_row_item({"a", "b", "c"}, true), colours);
  EXPECT_EQ(head.background, "#08111f");
  EXPECT_EQ(head.foreground, "#60a5fa");
  EXPECT_TRUE(head.bold);
  const OutputItemStyle row = output_item_style(make_table_row_item({"a", "b", "c"}), colours);
  EXPECT_EQ(row.background, "#0b1220");
  EXPECT_EQ(row.foreground, "#f8fafc");
  EXPECT_EQ(row.font_size, 9);
}

TEST(DisplayedColour, MapsTheLogicalNames) {
  const OutputColours colours;
  EXPECT_EQ(displayed_colour("black", colours), "#f8fafc");
  EXPECT_EQ(displayed_colour("navy", colours), "#60a5fa");
  EXPECT_EQ(displayed_colour("darkgreen", colours), "#60a5fa");
  EXPECT_EQ(displayed_colour("darkblue", colours), "#60a5fa");
  EXPECT_EQ(displayed_colour("purple", colours), "#dbeafe");
  EXPECT_EQ(displayed_colour("red", colours), "#ff3333");
  EXPECT_EQ(displayed_colour("orange", colours), "orange");
}

TEST(OutputColours, AWindowPaletteOverlaysItsKeysAndLeavesTheItemsOwnThree) {
  const OutputColours colours = output_colours({{"text", "#123456"}, {"red", "#654321"}, {"code_bg", "#111111"}});
  EXPECT_EQ(colours.text, "#123456");
  EXPECT_EQ(colours.bg, "#0f172a");
  EXPECT_EQ(colours.red, "#ff3333");
  EXPECT_EQ(colours.code_bg, "#08111f");
  EXPECT_EQ(colours.code_fg, "#dbeafe");
}

}  // namespace
}  // namespace orvanta
