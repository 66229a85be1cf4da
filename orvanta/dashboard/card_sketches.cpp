#include "orvanta/dashboard/card_sketches.h"
#include "orvanta/presentation/palette.h"

#include <algorithm>
#include <cmath>

namespace orvanta {

namespace {

using drawing::Font;
using drawing::LineShape;
using drawing::OvalShape;
using drawing::Point;
using drawing::PolygonShape;
using drawing::RectShape;
using drawing::Sketch;
using drawing::TextShape;

constexpr const char* kCardColour = colours::card;
constexpr const char* kFillBlue = colours::bright_blue;

// Profile placement on the card: leading edge, chord, mid-line, thickness scale.
constexpr double kLeadingEdgeX = 35.0;
constexpr double kChordPx = 145.0;
constexpr double kMidLineY = 46.0;
constexpr double kThicknessScale = 260.0;

// The caption stands on the bottom edge, descenders included; the drawings
// keep above it.
void add_caption(Sketch& sketch, const std::string& text) {
  TextShape caption;
  caption.at = {kCardSketchWidth / 2.0, kCardSketchHeight - 2.0};
  caption.anchor = drawing::Anchor::S;
  caption.text = text;
  caption.colour = colours::subtext;
  caption.font = Font{"Segoe UI", 8, true};
  sketch.add(caption);
}

RectShape rect(Point p1, Point p2, std::string fill, std::string outline, double width) {
  RectShape r;
  r.p1 = p1;
  r.p2 = p2;
  r.fill = std::move(fill);
  r.outline = std::move(outline);
  r.width = width;
  return r;
}

PolygonShape polygon(std::vector<Point> points, std::string fill) {
  PolygonShape p;
  p.points = std::move(points);
  p.fill = std::move(fill);
  p.outline = "white";
  p.width = 2;
  return p;
}

void draw_box(Sketch& sketch) {
  sketch.add(rect({45, 14}, {165, 56}, "", "white", 4));
  sketch.add(rect({62, 28}, {148, 43}, "", colours::pale_blue, 2));
  add_caption(sketch, "Torziona kutija");
}

void draw_solid(Sketch& sketch) {
  sketch.add(rect({48, 18}, {162, 52}, kFillBlue, "white", 3));
  add_caption(sketch, "puni pravougaonik");
}

void draw_airfoil(Sketch& sketch) {
  sketch.add(polygon(card_profile_polygon(80), kFillBlue));
  add_caption(sketch, "NACA aeroprofil");
}

void draw_airfoil_box(Sketch& sketch) {
  sketch.add(polygon(card_profile_polygon(100), kCardColour));
  sketch.add(polygon(card_profile_polygon(70, 0.15, 0.65), kFillBlue));
  add_caption(sketch, "NACA Torziona kutija");
}

void draw_materials(Sketch& sketch) {
  OvalShape circle;
  circle.p1 = {45, 10};
  circle.p2 = {80, 45};
  circle.outline = "white";
  circle.width = 2;
  sketch.add(circle);
  LineShape bar;
  bar.points = {{84, 28}, {165, 28}};
  bar.colour = colours::blue;
  bar.width = 4;
  sketch.add(bar);
  sketch.add(rect({100, 42}, {165, 58}, "", "white", 2));
  add_caption(sketch, "baza materijala");
}

}  // namespace

double card_profile_half_thickness(double x) {
  return 0.6 * (0.2969 * std::sqrt(std::max(x, 0.0)) - 0.126 * x - 0.3516 * x * x + 0.2843 * x * x * x -
                0.1015 * x * x * x * x);
}

std::vector<Point> card_profile_polygon(int stations, double x_start, double x_end) {
  std::vector<double> xs;
  for (int i = 0; i < stations; ++i) {
    const double fraction = stations > 1 ? static_cast<double>(i) / (stations - 1) : 0.0;
    xs.push_back(x_start + (x_end - x_start) * fraction);
  }
  std::vector<Point> points;
  for (double x : xs) {
    points.push_back({kLeadingEdgeX + kChordPx * x, kMidLineY - kThicknessScale * card_profile_half_thickness(x)});
  }
  for (auto it = xs.rbegin(); it != xs.rend(); ++it) {
    points.push_back({kLeadingEdgeX + kChordPx * *it, kMidLineY + kThicknessScale * card_profile_half_thickness(*it)});
  }
  return points;
}

Sketch card_sketch(const std::string& key) {
  Sketch sketch;
  sketch.width = kCardSketchWidth;
  sketch.height = kCardSketchHeight;
  sketch.background = kCardColour;
  if (key == "box") draw_box(sketch);
  if (key == "solid") draw_solid(sketch);
  if (key == "airfoil") draw_airfoil(sketch);
  if (key == "airfoil_box") draw_airfoil_box(sketch);
  if (key == "materials") draw_materials(sketch);
  return sketch;
}

}  // namespace orvanta
