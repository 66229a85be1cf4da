#pragma once
// A drawing as data: a surface size, a background and an ordered list of shapes.
// Coordinates are pixels, origin top-left, y downwards. Colours are "#rrggbb"
// texts or colour names ("white", "red"); an empty colour means "not drawn".
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace orvanta::drawing {

struct Point {
  double x = 0.0;
  double y = 0.0;
};

struct Font {
  std::string family = "Segoe UI";
  double size = 10.0;  // points
  bool bold = false;
  bool italic = false;
};

// A font given by its height in pixels; sketch sizes are points at 96 dots per inch.
inline Font pixel_font(const std::string& family, double pixels, bool bold) {
  return {family, pixels * 72.0 / 96.0, bold, false};
}

enum class Arrow { None, First, Last, Both };

// Where a text's anchor point sits on the text's box.
enum class Anchor { Center, N, NE, E, SE, S, SW, W, NW };

struct LineShape {
  std::vector<Point> points;  // polyline, at least two points
  std::string colour = "black";
  double width = 1.0;
  std::vector<double> dash;  // empty: solid; else on/off lengths in px
  Arrow arrow = Arrow::None;
};

struct PolygonShape {
  std::vector<Point> points;
  std::string fill;
  std::string outline = "black";
  double width = 1.0;
};

struct RectShape {
  Point p1;
  Point p2;
  std::string fill;
  std::string outline = "black";
  double width = 1.0;
  std::vector<double> dash;
};

// Ellipse inscribed in the box p1-p2.
struct OvalShape {
  Point p1;
  Point p2;
  std::string fill;
  std::string outline = "black";
  double width = 1.0;
};

struct TextShape {
  Point at;
  std::string text;  // may hold line breaks
  std::string colour = "black";
  Font font;
  Anchor anchor = Anchor::Center;
  double angle = 0.0;  // degrees, counter-clockwise
  enum class Justify { Left, Center, Right } justify = Justify::Left;
};

using Shape = std::variant<LineShape, PolygonShape, RectShape, OvalShape, TextShape>;

struct Sketch {
  double width = 0.0;
  double height = 0.0;
  std::string background = "white";
  std::vector<Shape> shapes;

  template <typename S>
  S& add(S shape) {
    shapes.emplace_back(std::move(shape));
    return std::get<S>(shapes.back());
  }
};

}  // namespace orvanta::drawing
