// The torsion-box detailed report: tables, steps and the planform drawing.
// Reference values: the torsion-box defaults (docs/worked_examples.md, example 1: b = 10 m,
// l_s = 0.8 m, l_n = 0.5 m, hbar = 0.12, spars at 0.15 and 0.65, walls 1 mm).
#include "orvanta/reports/content/detailed_report.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "orvanta/model/read_inputs.h"
#include "orvanta/model/torsion_box_model.h"

namespace orvanta {
namespace {

TorsionBoxResults results_with(const FieldTexts& typed = {}) {
  return compute_torsion_box(read_inputs(ModelKind::TorsionBox, field_texts(ModelKind::TorsionBox, typed)));
}

std::string value_of(const TextTable& table, const std::string& symbol) {
  for (const auto& row : table) {
    if (row.size() > 2 && row[1] == symbol) return row[2];
  }
  return "(no row " + symbol + ")";
}

std::string unit_of(const TextTable& table, const std::string& symbol) {
  for (const auto& row : table) {
    if (row.size() > 3 && row[1] == symbol) return row[3];
  }
  return "(no row " + symbol + ")";
}

// Ten pixels a character, twenty high: enough to check the placement rules.
TextExtent fake_measure(const std::string& text, const drawing::Font&) {
  return {10.0 * static_cast<double>(text.size()), 20};
}

TEST(DetailedReport, TablesShowTheWorkedExampleDefaults) {
  const TorsionBoxResults r = results_with();
  const TextTable inputs = detailed_input_table(r);
  ASSERT_EQ(inputs.size(), 22u);
  EXPECT_EQ(value_of(inputs, "S"), "6.500000");
  EXPECT_EQ(value_of(inputs, "l_box/l"), "0.500000");
  EXPECT_EQ(value_of(inputs, "G"), "2.769000e+10");
  EXPECT_EQ(value_of(inputs, "gamma"), "0.750000");
  EXPECT_EQ(value_of(inputs, "klasa"), "GA avion (Cessna 172)");

  const TextTable steps = detailed_intermediate_table(r);
  ASSERT_EQ(steps.size(), 21u);
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"alpha(rad)", "0.314159"},
      {"dC_z/dalpha", "4.774648"},
      {"b/2", "5.000000"},
      {"k", "0.060000"},
      {"y_char", "3.500000"},
      {"l_char", "0.590000"},
      {"I", "10.918648"},
      {"Cthetatheta", "29450.651800"},
      {"e * l", "0.147500"},
      {"rho(dC_z/dalpha)Se * l", "5.607675"},
      // hbar(1/t1+1/t3) + (x2/c-x1/c)(1/t2+1/t4) = 0.12 * 2000 + 0.5 * 2000
      {"hbar(1/t1+1/t3)+(x2/c-x1/c)(1/t2+1/t4)", "1240.000000"},
      // 4 (0.12 * 0.5)^2 / 1240
      {"4(hbar(x2/c-x1/c))^2 / coeff_delta", "0.000011613"},
  };
  for (const auto& [symbol, value] : expected) EXPECT_EQ(value_of(steps, symbol), value) << symbol;

  const TextTable final_table = detailed_final_table(r);
  ASSERT_EQ(final_table.size(), 13u);
  EXPECT_EQ(final_table.front(), (std::vector<std::string>{"Veličina", "Vrednost", "Jedinica"}));
  EXPECT_EQ(final_table.back(), (std::vector<std::string>{"Masa krila m", "21.762000", "kg"}));
}

// Each unit is the one its formula gives, with the chord and span in metres.
TEST(DetailedReport, IntermediateUnitsFollowTheirFormulas) {
  const TextTable steps = detailed_intermediate_table(results_with());
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"k", "1"},                                         // (l_s - l_n) / (b/2): m/m
      {"hbar(1/t1+1/t3)+(x2/c-x1/c)(1/t2+1/t4)", "1/m"},  // 1/t
      {"4(hbar(x2/c-x1/c))^2 / coeff_delta", "m"},        // 1/(1/m)
      {"I", "1/m^2"},                                     // integral dy / l(y)^3: m/m^3
      {"Cthetatheta", "N * m/rad"},                       // m * N/m^2 / (1/m^2)
      {"rho(dC_z/dalpha)Se * l", "kg"},                   // kg/m^3 * 1/rad * m^2 * m
      {"V", "m^3"},
  };
  for (const auto& [symbol, unit] : expected) EXPECT_EQ(unit_of(steps, symbol), unit) << symbol;
}

TEST(DetailedReport, NineteenStepsInOrderWithTheBoxWidthInTheirFormulas) {
  const std::vector<std::string> steps = detailed_report_steps(results_with());
  ASSERT_EQ(steps.size(), 19u);
  for (std::size_t i = 0; i < steps.size(); ++i) EXPECT_TRUE(steps[i].starts_with(std::to_string(i + 1) + ") "));
  EXPECT_TRUE(steps[12].ends_with("= 102.487530 [m/s]")) << steps[12];
  // A(0) = 0.5 * 0.12 * 0.8^2 = 0.0384 m^2 = l_box(0) * h(0) = 0.4 * 0.096.
  EXPECT_EQ(steps[3],
            "4) Površina zatvorene konture: A(y) = l_box(y) * h(y), l_box(y) = (x2/c - x1/c) * l(y); "
            "A(y) = 0.500000 * 0.120000 * (0.800000 - 0.060000y)^2 [m^2]");
  EXPECT_EQ(steps[4], "5) Konturalni integral: delta(y) = h(y)/t1 + l_box(y)/t2 + h(y)/t3 + l_box(y)/t4");
  // V = 2 * [0.12 * 0.002 + 0.5 * 0.002] * 3.25 = 0.00806 m^3.
  EXPECT_EQ(steps[17],
            "18) Zapremina krila: V = 2 * [kh * (t1+t3) + (x2/c - x1/c) * (t2+t4)] * integrall(y)dy = 0.008060 [m^3]");
  EXPECT_EQ(steps[13], "14) Izabrana klasa aviona: GA avion (Cessna 172) sa usvojenim gamma = 0.750000");
}

struct Placed {
  std::string text;
  double x1, y1, x2, y2;
};

std::vector<Placed> placed_texts(const drawing::Sketch& sketch) {
  std::vector<Placed> placed;
  for (const drawing::Shape& shape : sketch.shapes) {
    if (const auto* t = std::get_if<drawing::TextShape>(&shape)) {
      const TextExtent e = fake_measure(t->text, t->font);
      placed.push_back({t->text, t->at.x, t->at.y, t->at.x + e.width, t->at.y + e.height});
    }
  }
  return placed;
}

TEST(DetailedWingSketch, EveryLabelStaysOnTheCanvasAndClearOfTheOthers) {
  const std::vector<FieldTexts> wings = {{}, {{"b", "4"}, {"ls", "3"}, {"ln", "2"}}, {{"eta", "0.57"}}};
  for (const FieldTexts& typed : wings) {
    const drawing::Sketch sketch = detailed_wing_sketch(results_with(typed), "DejaVu Sans", fake_measure);
    EXPECT_EQ(sketch.width, 1400);
    EXPECT_EQ(sketch.height, 900);
    EXPECT_EQ(sketch.background, "white");
    const std::vector<Placed> texts = placed_texts(sketch);
    EXPECT_EQ(texts.size(), 19u);
    for (const Placed& t : texts) {
      EXPECT_TRUE(t.x1 >= 0 && t.y1 >= 0 && t.x2 <= 1400 && t.y2 <= 900) << t.text;
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
      for (std::size_t j = i + 1; j < texts.size(); ++j) {
        const bool apart = texts[i].x2 <= texts[j].x1 || texts[j].x2 <= texts[i].x1 || texts[i].y2 <= texts[j].y1 ||
                           texts[j].y2 <= texts[i].y1;
        EXPECT_TRUE(apart) << texts[i].text << " / " << texts[j].text;
      }
    }
  }
}

// Whether the segment a-b, drawn `width` px wide, passes through the box.
bool crosses(const Placed& box, drawing::Point a, drawing::Point b, double width) {
  const double x1 = box.x1 - width / 2, x2 = box.x2 + width / 2, y1 = box.y1 - width / 2, y2 = box.y2 + width / 2;
  double t0 = 0, t1 = 1;
  const double d[2] = {b.x - a.x, b.y - a.y};
  const double lo[2] = {x1 - a.x, y1 - a.y};
  const double hi[2] = {x2 - a.x, y2 - a.y};
  for (int axis = 0; axis < 2; ++axis) {
    if (d[axis] == 0) {
      if (lo[axis] > 0 || hi[axis] < 0) return false;
      continue;
    }
    const double ta = lo[axis] / d[axis], tb = hi[axis] / d[axis];
    t0 = std::max(t0, std::min(ta, tb));
    t1 = std::min(t1, std::max(ta, tb));
  }
  return t0 <= t1;
}

TEST(DetailedWingSketch, NoLabelLiesAcrossThePlanformOutline) {
  // The default wing is slender: the l_char label is wider than its chord.
  const std::vector<FieldTexts> wings = {
      {}, {{"b", "4"}, {"ls", "3"}, {"ln", "2"}}, {{"eta", "0.3"}}, {{"b", "20"}, {"ls", "2"}, {"ln", "0.4"}}};
  for (const FieldTexts& typed : wings) {
    const drawing::Sketch sketch = detailed_wing_sketch(results_with(typed), "DejaVu Sans", fake_measure);
    const auto wing = std::find_if(sketch.shapes.begin(), sketch.shapes.end(), [](const drawing::Shape& s) {
      const auto* p = std::get_if<drawing::PolygonShape>(&s);
      return p && p->points.size() == 4;
    });
    ASSERT_NE(wing, sketch.shapes.end());
    const drawing::PolygonShape& outline = std::get<drawing::PolygonShape>(*wing);
    for (const Placed& t : placed_texts(sketch)) {
      for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_FALSE(crosses(t, outline.points[i], outline.points[(i + 1) % 4], outline.width))
            << t.text << ", edge " << i;
      }
    }
  }
}

TEST(DetailedWingSketch, FourDimensionLinesWithTwoHeadsEach) {
  const drawing::Sketch sketch = detailed_wing_sketch(results_with(), "DejaVu Sans", fake_measure);
  int heads = 0;
  for (const drawing::Shape& shape : sketch.shapes) {
    if (const auto* p = std::get_if<drawing::PolygonShape>(&shape); p && p->points.size() == 3) ++heads;
  }
  EXPECT_EQ(heads, 8);
}

TEST(DetailedReport, DocumentHasItsSectionsInOrderAndTheDrawingAtItsSize) {
  const ReportDocument doc = detailed_report({results_with(), "05.03.2026. 14:07:09", "DejaVu Sans", fake_measure});
  std::vector<std::string> sections;
  int steps = 0;
  for (const ReportBlock& block : doc.blocks) {
    if (const auto* p = std::get_if<ReportParagraph>(&block)) {
      if (p->style.size == 13) sections.push_back(p->text);
      if (p->text.find(") ") != std::string::npos && std::isdigit(static_cast<unsigned char>(p->text[0]))) ++steps;
    }
  }
  EXPECT_EQ(sections,
            (std::vector<std::string>{"1. Kratak opis", "2. Grafički prikaz krila", "3. Ulazne veličine",
                                      "4. Međurezultati", "5. Korak po korak proračun", "6. Konačni rezultati"}));
  EXPECT_EQ(steps, 19);
  EXPECT_EQ(std::get<ReportParagraph>(doc.blocks[1]).text, "Datum generisanja: 05.03.2026. 14:07:09");
  EXPECT_EQ(doc.margins_mm.left, 18);
}

}  // namespace
}  // namespace orvanta
