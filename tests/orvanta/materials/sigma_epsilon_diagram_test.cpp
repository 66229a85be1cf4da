// Expected positions follow the diagram's layout rules: origin (74, h - 52),
// axis ends (w - 58, 58), full scales at 1.2 times the end point, so the end
// point of a strain above 0.5/1.2 % sits at 1/1.2 of both axes. Material
// values from the material table.
#include "orvanta/materials/sigma_epsilon_diagram.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QRectF>

#include "orvanta/drawing_engine/sketch_painter.h"
#include "orvanta/presentation/palette.h"
#include "tests/orvanta/drawing_engine/segment_crossing.h"

namespace orvanta {
namespace {

using drawing::LineShape;
using drawing::OvalShape;
using drawing::Sketch;
using drawing::TextShape;

const MaterialProperties& properties_of(const std::string& category, const std::string& name) {
  return find_material(*find_category(category), name)->properties;
}

Sketch diagram(const std::string& category, const std::string& name, double canvas_width = 720) {
  return sigma_epsilon_sketch(name, &properties_of(category, name), canvas_width, dashboard_palette());
}

std::optional<TextShape> find_text(const Sketch& sketch, const std::string& text) {
  for (const auto& shape : sketch.shapes) {
    if (const auto* t = std::get_if<TextShape>(&shape); t && t->text == text) return *t;
  }
  return std::nullopt;
}

// The curve: lines four pixels wide.
std::vector<LineShape> curve_lines(const Sketch& sketch) {
  std::vector<LineShape> lines;
  for (const auto& shape : sketch.shapes) {
    if (const auto* l = std::get_if<LineShape>(&shape); l && l->width == 4) lines.push_back(*l);
  }
  return lines;
}

std::optional<OvalShape> dot_coloured(const Sketch& sketch, const std::string& fill) {
  for (const auto& shape : sketch.shapes) {
    if (const auto* o = std::get_if<OvalShape>(&shape); o && o->fill == fill) return *o;
  }
  return std::nullopt;
}

void expect_point(drawing::Point p, double x, double y) {
  EXPECT_NEAR(p.x, x, 1e-9);
  EXPECT_NEAR(p.y, y, 1e-9);
}

TEST(SigmaEpsilonDiagram, AluminiumHardensFromItsYieldPointToItsUltimateStrength) {
  const Sketch sketch = diagram("Metali", "Aluminijum 2024-T3");
  EXPECT_EQ(sketch.width, 720);
  EXPECT_EQ(sketch.height, 260);
  EXPECT_EQ(sketch.background, "#0b1220");

  const std::vector<LineShape> curve = curve_lines(sketch);
  ASSERT_EQ(curve.size(), 2u);
  // Yield at 325 of 470 MPa along the elastic line; end at 1/1.2 of the
  // 588 x 150 px axis box.
  const double x_end = 74 + 588 / 1.2;
  const double y_end = 208 - 150 / 1.2;
  const double yield_fraction = 325.0 / 470.0;
  expect_point(curve[0].points.front(), 74, 208);
  expect_point(curve[0].points.back(), 74 + (x_end - 74) * yield_fraction, 208 - (208 - y_end) * yield_fraction);
  EXPECT_EQ(curve[0].colour, "#60a5fa");
  expect_point(curve[1].points.back(), x_end, y_end);
  EXPECT_EQ(curve[1].colour, "#93c5fd");

  const auto yield_dot = dot_coloured(sketch, "#facc15");
  const auto end_dot = dot_coloured(sketch, "#ef4444");
  ASSERT_TRUE(yield_dot && end_dot);
  EXPECT_DOUBLE_EQ(yield_dot->p2.x - yield_dot->p1.x, 8);
  EXPECT_DOUBLE_EQ(end_dot->p2.x - end_dot->p1.x, 10);
  EXPECT_EQ(end_dot->outline, "");

  const auto yield_text = find_text(sketch, "σ_y~325 MPa");
  const auto end_text = find_text(sketch, "σ~470 MPa");
  ASSERT_TRUE(yield_text && end_text);
  EXPECT_EQ(yield_text->colour, "#facc15");
  EXPECT_EQ(yield_text->anchor, drawing::Anchor::W);
  EXPECT_EQ(end_text->colour, "#fecaca");
  EXPECT_EQ(end_text->anchor, drawing::Anchor::E);
  expect_point(end_text->at, x_end - 8, y_end - 18);

  const auto footer = find_text(sketch, "Aluminijum 2024-T3  |  E~73.10 GPa  |  ε~0.643%");
  ASSERT_TRUE(footer);
  expect_point(footer->at, 24, 234);
  // ε_max = 1.2 * 0.643 %, σ_max = 1.2 * 470 MPa.
  for (const char* text : {"Približni σ-ε dijagram", "ε [%]", "σ [MPa]", "linearizovan edukativni prikaz", "0.19",
                           "0.39", "0.58", "0.77", "141", "282", "423", "564"}) {
    EXPECT_TRUE(find_text(sketch, text)) << text;
  }
}

TEST(SigmaEpsilonDiagram, FibresAndPolymersRiseInOneStraightLine) {
  struct Case {
    const char* category;
    const char* name;
    const char* end_text;
    const char* footer;
    const char* last_strain_tick;
  };
  const Case cases[] = {
      {"Vlakna", "Carbon fiber", "σ~3500 MPa", "Carbon fiber  |  E~230.00 GPa  |  ε~1.522%", "1.83"},
      {"Polimeri / Matrice", "Epoxy", "σ~70 MPa", "Epoxy  |  E~3.00 GPa  |  ε~2.333%", "2.80"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Sketch sketch = diagram(c.category, c.name);
    const std::vector<LineShape> curve = curve_lines(sketch);
    ASSERT_EQ(curve.size(), 1u);
    expect_point(curve[0].points.front(), 74, 208);
    expect_point(curve[0].points.back(), 74 + 588 / 1.2, 208 - 150 / 1.2);
    EXPECT_FALSE(dot_coloured(sketch, "#facc15"));
    EXPECT_TRUE(find_text(sketch, c.end_text));
    EXPECT_TRUE(find_text(sketch, c.footer));
    EXPECT_TRUE(find_text(sketch, c.last_strain_tick));
  }
}

TEST(SigmaEpsilonDiagram, SmallStrainsStillGetAStrainAxisToHalfAPercent) {
  // 100 MPa at 200 GPa is 0.05 %, a tenth of the 0.5 % axis.
  const MaterialProperties stiff = {{"E [GPa]", 200.0}, {"σ_t [MPa]", 100LL}};
  const Sketch sketch = sigma_epsilon_sketch("", &stiff, 720, dashboard_palette());
  const std::vector<LineShape> curve = curve_lines(sketch);
  ASSERT_EQ(curve.size(), 1u);
  EXPECT_NEAR(curve[0].points.back().x, 74 + 0.1 * 588, 1e-9);
  EXPECT_TRUE(find_text(sketch, "0.50"));
  EXPECT_TRUE(find_text(sketch, "Materijal  |  E~200.00 GPa  |  ε~0.050%"));
}

TEST(SigmaEpsilonDiagram, WithoutEnoughDataOnlyAMessageIsDrawn) {
  struct Case {
    const MaterialProperties* properties;
    const char* message;
  };
  std::vector<Case> cases = {{nullptr, "Izaberi materijal za prikaz dijagrama"}};
  for (const Material& lamina : find_category("Kompoziti / Lamina")->materials) {
    cases.push_back({&lamina.properties, "Nema dovoljno podataka za σ-ε dijagram"});
  }
  for (const Case& c : cases) {
    const Sketch sketch = sigma_epsilon_sketch("x", c.properties, 720, dashboard_palette());
    const auto message = find_text(sketch, c.message);
    ASSERT_TRUE(message) << c.message;
    expect_point(message->at, 360, 130);
    EXPECT_TRUE(curve_lines(sketch).empty());
    EXPECT_TRUE(find_text(sketch, "Približni σ-ε dijagram"));
    EXPECT_FALSE(find_text(sketch, "linearizovan edukativni prikaz"));
  }
}

TEST(SigmaEpsilonDiagram, LaidOutForTheCanvasWidthButNeverNarrowerThanItsTextsNeed) {
  EXPECT_EQ(diagram("Metali", "Čelik 4130", 300).width, kSigmaEpsilonMinWidth);
  EXPECT_EQ(diagram("Metali", "Čelik 4130", 660).width, 660);  // the window at 1100 x 700
  const Sketch wide = diagram("Metali", "Čelik 4130", 1000);
  EXPECT_EQ(wide.width, 1000);
  const auto strain_label = find_text(wide, "ε [%]");
  ASSERT_TRUE(strain_label);
  EXPECT_EQ(strain_label->at.x, 1000 - 58);
  EXPECT_EQ(find_text(wide, "linearizovan edukativni prikaz")->at.x, 1000 - 18);
}

// Every material with a diagram, on the narrowest canvas and on the window's
// canvas on 1100, 1366 and 1920 px wide screens and wider; texts measured with the
// font the painter uses.
TEST(SigmaEpsilonDiagram, TextsStandClearOfTheCurveOfEachOtherAndOfTheFrame) {
  constexpr double gap = 1;  // px between a text and anything else
  for (const MaterialCategory& category : get_materials()) {
    for (const Material& material : category.materials) {
      for (double width : {kSigmaEpsilonMinWidth, 660.0, 930.0, 1480.0, 2400.0}) {
        const Sketch sketch = sigma_epsilon_sketch(material.name, &material.properties, width, dashboard_palette());
        const std::vector<LineShape> curve = curve_lines(sketch);
        if (curve.empty()) continue;  // the laminae: a message only
        SCOPED_TRACE(material.name + " at " + std::to_string(static_cast<int>(width)) + " px");
        std::vector<std::pair<std::string, QRectF>> boxes;
        for (const auto& shape : sketch.shapes) {
          if (const auto* t = std::get_if<TextShape>(&shape)) boxes.push_back({t->text, drawing::text_box(*t)});
        }
        for (std::size_t i = 0; i < boxes.size(); ++i) {
          const auto& [text, box] = boxes[i];
          EXPECT_TRUE(QRectF(10, 10, sketch.width - 20, sketch.height - 20).contains(box)) << text;
          for (const LineShape& line : curve) {
            const QRectF around =
                box.adjusted(-line.width / 2 - gap, -line.width / 2 - gap, line.width / 2 + gap, line.width / 2 + gap);
            EXPECT_FALSE(test_support::crosses(around, line.points.front(), line.points.back())) << text;
          }
          for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            EXPECT_FALSE(box.adjusted(-gap, -gap, gap, gap).intersects(boxes[j].second))
                << text << " / " << boxes[j].first;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace orvanta
