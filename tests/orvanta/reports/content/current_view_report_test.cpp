// The current-view PDF as a document: its blocks, line styles and the module
// drawing. Reference values: the torsion-box defaults
// (docs/worked_examples.md, example 1).
#include "orvanta/reports/content/current_view_report.h"

#include <gtest/gtest.h>

#include "orvanta/model/input_error.h"
#include "orvanta/model/read_inputs.h"
#include "orvanta/reports/content/current_view_sketch.h"

namespace orvanta {
namespace {

AnyResults defaults_of(ModelKind kind) { return compute_section(kind, read_inputs(kind, field_texts(kind))); }

template <typename Block>
std::vector<const Block*> blocks_of(const ReportDocument& doc) {
  std::vector<const Block*> found;
  for (const ReportBlock& block : doc.blocks) {
    if (const auto* b = std::get_if<Block>(&block)) found.push_back(b);
  }
  return found;
}

std::vector<std::string> paragraph_texts(const ReportDocument& doc) {
  std::vector<std::string> texts;
  for (const ReportParagraph* p : blocks_of<ReportParagraph>(doc)) texts.push_back(p->text);
  return texts;
}

const drawing::TextShape* text_shape(const drawing::Sketch& sketch, const std::string& text) {
  for (const drawing::Shape& shape : sketch.shapes) {
    if (const auto* t = std::get_if<drawing::TextShape>(&shape); t && t->text == text) return t;
  }
  return nullptr;
}

TEST(CurrentViewReport, PairsOfBlanksFromTheLeftBecomeNonBreaking) {
  EXPECT_EQ(keep_double_spaces("J(y) = a  *  l"), "J(y) = a\u00A0\u00A0*\u00A0\u00A0l");
  EXPECT_EQ(keep_double_spaces("a   b"), "a\u00A0\u00A0 b");
}

TEST(CurrentViewReport, AValidViewHasTitleBlockTableDrawingAndTheTextSections) {
  const CurrentView view{
      ModelKind::TorsionBox,
      [] { return defaults_of(ModelKind::TorsionBox); },
      "",
      "05.03.2026. 09:07:03",
      "DejaVu Sans",
      {make_line_item("KONAČNI REZULTATI", true, "darkblue"), make_line_item("V_D  sa korekcijom = 118.342 [m/s]"),
       make_line_item("C_z = 1.5 [-]"), make_line_item(""), make_line_item("kraj")}};
  const ReportDocument doc = current_view_report(view);
  EXPECT_EQ(doc.margins_mm.left, 16);
  EXPECT_EQ(doc.margins_mm.top, 15);
  const std::vector<std::string> texts = paragraph_texts(doc);
  const std::vector<std::string> expected = {"Proračun Brzine Divergencije",
                                             "Tankozidna torziona kutija",
                                             "Generisano: 05.03.2026. 09:07:03",
                                             "Ulazne veličine",
                                             "Grafički prikaz",
                                             "KONAČNI REZULTATI",
                                             "V_D\u00A0\u00A0sa korekcijom = 118.342 [m/s]",
                                             "C_z = 1.5 [-]",
                                             "kraj"};
  EXPECT_EQ(texts, expected);
  const auto paragraphs = blocks_of<ReportParagraph>(doc);
  // Kinds as on screen: a line that begins with "V_D" is plain, "C_z = " a formula.
  EXPECT_EQ(paragraphs[6]->style.border, 0);    // line style
  EXPECT_EQ(paragraphs[7]->style.border, 0.5);  // formula style
  ASSERT_EQ(blocks_of<ReportTable>(doc).size(), 1u);
  EXPECT_EQ(blocks_of<ReportTable>(doc)[0]->rows.size(), 20u);
  const auto images = blocks_of<ReportImage>(doc);
  ASSERT_EQ(images.size(), 1u);
  EXPECT_EQ(images[0]->width_mm, 176);
  EXPECT_EQ(images[0]->height_mm, 106);
  EXPECT_EQ(images[0]->sketch.width, 1500);
  EXPECT_EQ(images[0]->sketch.height, 900);
}

TEST(CurrentViewReport, AFailedCalculationSaysWhyInPlaceOfTableAndDrawing) {
  const CurrentView view{ModelKind::SolidRect,
                         []() -> AnyResults { throw InputError("Proveri da li su sve ulazne vrednosti numeričke."); },
                         "S",
                         "05.03.2026. 09:07:03",
                         "DejaVu Sans",
                         {make_line_item("S")}};
  const ReportDocument doc = current_view_report(view);
  const std::vector<std::string> expected = {
      "Proračun Brzine Divergencije",
      "Puni pravougaoni presek",
      "Generisano: 05.03.2026. 09:07:03",
      "Grafički prikaz",
      "Grafički prikaz nije mogao biti generisan: Proveri da li su sve ulazne vrednosti numeričke.",
      "Tekstualni izveštaj",
      "S"};
  EXPECT_EQ(paragraph_texts(doc), expected);
  EXPECT_TRUE(blocks_of<ReportTable>(doc).empty());
  EXPECT_TRUE(blocks_of<ReportImage>(doc).empty());
}

TEST(CurrentViewSketch, TorsionBoxDrawingShowsTheWorkedResults) {
  const drawing::Sketch sketch = current_view_sketch(defaults_of(ModelKind::TorsionBox), "DejaVu Sans");
  EXPECT_EQ(sketch.background, "#0b1220");
  ASSERT_NE(text_shape(sketch, "Tankozidna torziona kutija"), nullptr);
  EXPECT_EQ(text_shape(sketch, "Tankozidna torziona kutija")->at.y, 75);
  EXPECT_NE(text_shape(sketch, "l_box,char=0.295 m"), nullptr);
  EXPECT_NE(text_shape(sketch, "J_char=2.385e-06 m^4"), nullptr);
  EXPECT_NE(text_shape(sketch, "y_char=3.500 m"), nullptr);
  EXPECT_NE(text_shape(sketch, "e * l=0.1475 m"), nullptr);
  ASSERT_NE(text_shape(sketch, "V_D sa korekcijom = 118.342 m/s"), nullptr);
  EXPECT_EQ(text_shape(sketch, "V_D sa korekcijom = 118.342 m/s")->colour, "#f87171");
  EXPECT_EQ(text_shape(sketch, "V_D bez korekcije = 102.488 m/s")->colour, "#f8fafc");
  EXPECT_NE(text_shape(sketch, "Masa = 21.762 kg"), nullptr);
}

TEST(CurrentViewSketch, NacaBoxDrawsTheWholeProfileThenTheCellOverIt) {
  const drawing::Sketch sketch = current_view_sketch(defaults_of(ModelKind::NacaBox), "DejaVu Sans");
  std::vector<std::string> fills;
  for (const drawing::Shape& shape : sketch.shapes) {
    if (const auto* p = std::get_if<drawing::PolygonShape>(&shape)) fills.push_back(p->fill);
  }
  // Planform, whole profile in the card colour, cell in the section fill.
  EXPECT_EQ(fills, (std::vector<std::string>{"#1e3a8a", "#0f172a", "#1d4ed8"}));
  EXPECT_NE(text_shape(sketch, "NACA 2412"), nullptr);
  EXPECT_NE(text_shape(sketch, "Torziona kutija u NACA aeroprofilu"), nullptr);
}

}  // namespace
}  // namespace orvanta
