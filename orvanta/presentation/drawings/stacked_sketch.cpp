#include "orvanta/presentation/drawings/stacked_sketch.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

namespace orvanta {
namespace {

using drawing::Point;
using drawing::Shape;
using drawing::TextShape;

constexpr double gap = 24;       // between the two parts, and below the lowest shape
constexpr double title_gap = 8;  // under the title

// A text's height in sketch pixels: points at 96 dots per inch, with the
// line spacing of the fonts used (about 1.2 times the size).
double text_height(const TextShape& text) {
  const auto lines = 1 + std::count(text.text.begin(), text.text.end(), '\n');
  return text.font.size * 96.0 / 72.0 * 1.2 * static_cast<double>(lines);
}

struct Extent {
  double left = std::numeric_limits<double>::max();
  double top = std::numeric_limits<double>::max();
  double bottom = std::numeric_limits<double>::lowest();

  void add(Point p, double above = 0, double below = 0) {
    left = std::min(left, p.x);
    top = std::min(top, p.y - above);
    bottom = std::max(bottom, p.y + below);
  }
};

template <typename F>
void for_each_point(Shape& shape, F&& f) {
  std::visit(
      [&](auto& s) {
        using S = std::decay_t<decltype(s)>;
        if constexpr (std::is_same_v<S, drawing::LineShape> || std::is_same_v<S, drawing::PolygonShape>) {
          for (Point& p : s.points) f(p);
        } else if constexpr (std::is_same_v<S, drawing::RectShape> || std::is_same_v<S, drawing::OvalShape>) {
          f(s.p1);
          f(s.p2);
        } else {
          f(s.at);
        }
      },
      shape);
}

// How far a text reaches above and below its anchor point (rotated texts:
// as far as half their line could be long, counted generously).
std::pair<double, double> vertical_reach(const TextShape& text) {
  const double h = text_height(text);
  if (text.angle != 0.0) return {h * 4, h * 4};
  switch (text.anchor) {
    case drawing::Anchor::N:
    case drawing::Anchor::NE:
    case drawing::Anchor::NW: return {0, h};
    case drawing::Anchor::S:
    case drawing::Anchor::SE:
    case drawing::Anchor::SW: return {h, 0};
    default: return {h / 2, h / 2};
  }
}

Extent extent_of(const Shape& shape) {
  Extent e;
  Shape copy = shape;
  const auto* text = std::get_if<TextShape>(&shape);
  const std::pair<double, double> reach = text ? vertical_reach(*text) : std::pair<double, double>{0, 0};
  for_each_point(copy, [&](Point& p) { e.add(p, reach.first, reach.second); });
  return e;
}

void move(Shape& shape, double dx, double dy) {
  for_each_point(shape, [&](Point& p) {
    p.x += dx;
    p.y += dy;
  });
}

bool is_title(const Shape& shape, const drawing::Sketch& wide) {
  const auto* text = std::get_if<TextShape>(&shape);
  return text && text->at.x == wide.width / 2 && text->at.y < 60;
}

// A long title on two lines, broken at its last " - ".
void fold_title(TextShape& title) {
  const std::size_t dash = title.text.rfind(" - ");
  if (dash == std::string::npos) return;
  title.text = title.text.substr(0, dash + 2) + "\n" + title.text.substr(dash + 3);
  title.justify = TextShape::Justify::Center;
}

}  // namespace

drawing::Sketch stacked_sketch(const drawing::Sketch& wide, double right_part_x) {
  drawing::Sketch narrow{stacked_width, 0, wide.background, {}};
  std::vector<Shape> left;
  std::vector<Shape> right;
  double title_growth = 0;
  std::size_t title_index = wide.shapes.size();  // none
  for (const Shape& shape : wide.shapes) {
    if (title_index == wide.shapes.size() && is_title(shape, wide)) {
      title_index = left.size();
      TextShape title = std::get<TextShape>(shape);
      const double before = text_height(title);
      fold_title(title);
      title.at = {stacked_width / 2, title.at.y + (text_height(title) - before) / 2};
      title_growth = text_height(title) - before;
      left.emplace_back(title);
    } else if (extent_of(shape).left >= right_part_x) {
      right.push_back(shape);
    } else {
      left.push_back(shape);
    }
  }
  // The planform's part goes below the title, now wider in lines than it was.
  Extent below_title;
  for (std::size_t i = 0; i < left.size(); ++i) {
    if (i != title_index) below_title.top = std::min(below_title.top, extent_of(left[i]).top);
  }
  const double title_bottom = title_index < left.size() ? extent_of(left[title_index]).bottom : 0;
  const double drop = std::max(title_growth, title_bottom + title_gap - below_title.top);
  Extent left_extent;
  for (std::size_t i = 0; i < left.size(); ++i) {
    if (i != title_index) move(left[i], 0, drop);
    left_extent.bottom = std::max(left_extent.bottom, extent_of(left[i]).bottom);
  }
  Extent right_extent;
  for (const Shape& shape : right) {
    const Extent e = extent_of(shape);
    right_extent.left = std::min(right_extent.left, e.left);
    right_extent.top = std::min(right_extent.top, e.top);
    right_extent.bottom = std::max(right_extent.bottom, e.bottom);
  }
  const double dx = right.empty() ? 0 : gap - right_extent.left;
  const double dy = right.empty() ? 0 : left_extent.bottom + gap - right_extent.top;
  for (Shape& shape : right) move(shape, dx, dy);
  narrow.height = (right.empty() ? left_extent.bottom : right_extent.bottom + dy) + gap;
  narrow.shapes = std::move(left);
  narrow.shapes.insert(narrow.shapes.end(), right.begin(), right.end());
  return narrow;
}

}  // namespace orvanta
