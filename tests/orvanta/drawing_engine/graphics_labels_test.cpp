// The labels of the four modules' drawings, measured with the font the painter
// uses: each lies inside the canvas, clear of every other label and of every
// dimension line (a line with arrowheads: a label stands beside its line, never
// on it), and none is smaller than the smallest font of the windows (8 pt);
// in the wide layout and in the stacked one of narrower windows.
// Over the defaults and wings that stretch the layout: a wide chord, a long
// slender span, a deep box, narrow spars, a shear centre far behind.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QRectF>
#include <QTransform>

#include "orvanta/drawing_engine/sketch_painter.h"
#include "orvanta/model/read_inputs.h"
#include "orvanta/model/section_model.h"
#include "orvanta/presentation/drawings/full_naca_graphics.h"
#include "orvanta/presentation/drawings/naca_box_graphics.h"
#include "orvanta/presentation/drawings/solid_rect_graphics.h"
#include "orvanta/presentation/drawings/stacked_sketch.h"
#include "orvanta/presentation/drawings/torsion_box_graphics.h"
#include "tests/orvanta/drawing_engine/segment_crossing.h"

namespace orvanta {
namespace {

using drawing::LineShape;
using drawing::Sketch;
using drawing::TextShape;

constexpr double smallest_ui_points = 8.0;

// The box a text covers on the canvas, rotation included.
QRectF covered(const TextShape& text) {
  const QRectF box = drawing::text_box(text);
  if (text.angle == 0.0) return box;
  QTransform turn;
  turn.translate(text.at.x, text.at.y);
  turn.rotate(-text.angle);
  turn.translate(-text.at.x, -text.at.y);
  return turn.mapRect(box);
}

GraphicsPage page_of(ModelKind kind, const FieldTexts& typed) {
  const AnyResults results = compute_section(kind, read_inputs(kind, field_texts(kind, typed)));
  return std::visit(
      [](const auto& r) -> GraphicsPage {
        using R = std::decay_t<decltype(r)>;
        if constexpr (std::is_same_v<R, TorsionBoxResults>) return torsion_box_graphics_page(r);
        if constexpr (std::is_same_v<R, SolidRectResults>) return solid_rect_graphics_page(r);
        if constexpr (std::is_same_v<R, FullNacaResults>) return full_naca_graphics_page(r);
        if constexpr (std::is_same_v<R, NacaBoxResults>) return naca_box_graphics_page(r);
      },
      results);
}

// What a user meets in one layout of a drawing; empty when all is well.
std::vector<std::string> label_faults(const Sketch& sketch) {
  constexpr double gap = 1;  // px between a label and anything else
  std::vector<std::string> faults;
  std::vector<std::pair<std::string, QRectF>> labels;
  std::vector<LineShape> dimensions;
  for (const auto& shape : sketch.shapes) {
    if (const auto* t = std::get_if<TextShape>(&shape)) {
      labels.push_back({t->text, covered(*t)});
      if (t->font.size < smallest_ui_points) faults.push_back("smaller than the UI font: " + t->text);
    } else if (const auto* l = std::get_if<LineShape>(&shape); l && l->arrow != drawing::Arrow::None) {
      dimensions.push_back(*l);
    } else if (const auto* outline = std::get_if<drawing::PolygonShape>(&shape)) {
      for (std::size_t i = 0; i < outline->points.size(); ++i) {  // each edge, the closing one too
        dimensions.push_back(
            {{outline->points[i], outline->points[(i + 1) % outline->points.size()]}, "", outline->width, {}, {}});
      }
    }
  }
  const QRectF canvas(0, 0, sketch.width, sketch.height);
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const auto& [text, box] = labels[i];
    if (!canvas.contains(box)) faults.push_back("off the canvas: " + text);
    for (const LineShape& line : dimensions) {
      const double reach = line.width / 2 + gap;
      if (test_support::crosses(box.adjusted(-reach, -reach, reach, reach), line.points.front(), line.points.back())) {
        faults.push_back("on a dimension line: " + text);
      }
    }
    for (std::size_t j = i + 1; j < labels.size(); ++j) {
      if (box.adjusted(-gap, -gap, gap, gap).intersects(labels[j].second)) {
        faults.push_back("overlap: " + text + " / " + labels[j].first);
      }
    }
  }
  return faults;
}

struct Wing {
  const char* name;
  FieldTexts typed;
};

const std::vector<Wing>& wings() {
  static const std::vector<Wing> list = {
      {"defaults", {}},
      {"wide chord, short span", {{"b", "4.0"}, {"ls", "2.5"}, {"ln", "1.8"}}},
      {"long slender span", {{"b", "24.0"}, {"ls", "1.2"}, {"ln", "0.4"}}},
      {"deep box", {{"kh", "0.3"}}},
      {"thin box", {{"kh", "0.06"}}},
      {"narrow spars", {{"x_front", "0.35"}, {"x_rear", "0.45"}}},
      {"shear centre far behind", {{"e_rel", "0.8"}}},
      {"tip station", {{"eta", "1.0"}}},
  };
  return list;
}

TEST(GraphicsLabels, StayInsideClearOfEachOtherAndOfDimensionLinesAndReadable) {
  for (const ModelKind kind : {ModelKind::TorsionBox, ModelKind::SolidRect, ModelKind::FullNaca, ModelKind::NacaBox}) {
    for (const Wing& wing : wings()) {
      FieldTexts typed;
      for (const auto& [key, text] : wing.typed) {
        if (field_texts(kind).contains(key)) typed[key] = text;
      }
      const GraphicsPage page = page_of(kind, typed);
      const std::string name = std::string(model_cli_name(kind)) + ", " + wing.name;
      EXPECT_EQ(label_faults(page.sketch), std::vector<std::string>{}) << name;
      EXPECT_EQ(label_faults(page.narrow), std::vector<std::string>{}) << name << ", stacked";
      EXPECT_EQ(page.narrow.width, stacked_width) << name;
    }
  }
}

}  // namespace
}  // namespace orvanta
