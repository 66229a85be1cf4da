#pragma once
// What a study window shows after an update: the live rows, the sensitivity
// text and the plot, as plain data.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "orvanta/studies/content/study_point.h"

namespace orvanta {

enum class LiveColour { Text, Green, Red, Accent };

struct LiveRow {
  std::string label;
  std::string value;
  LiveColour colour = LiveColour::Text;
};

// The rows every study shows after its own first rows: J_char, Cthetatheta, both
// speeds, mass, volume and the speed-to-mass ratio.
std::vector<LiveRow> point_rows(const StudyPoint& p);

// The same rows with every value replaced ("-" before the first update, "Greška" after a failure).
std::vector<LiveRow> with_all_values(std::vector<LiveRow> rows, std::string_view text);

inline constexpr std::string_view failure_text = "Greška";
inline constexpr std::string_view no_value_text = "-";

// V_D,korr (left axis) and mass (right axis, dashed) over the swept quantity,
// with the current point marked.
struct StudyPlotContent {
  std::string title;
  std::string x_label;
  std::vector<double> x;
  std::vector<double> speed;
  std::vector<double> mass;
  bool curve_markers = false;  // small circles on the speed curve
  double marker_x = 0;
  double marker_y = 0;
  double marker_area_pt2 = 70;
};

inline constexpr std::string_view speed_axis_label = "V_D,korr [m/s]";
inline constexpr std::string_view mass_axis_label = "Masa [kg]";
inline constexpr std::string_view speed_curve_label = "V_D,korr";
inline constexpr std::string_view marker_label = "Trenutno";
inline constexpr std::string_view mass_curve_label = "Masa";

// The curve's points split into the three series.
void set_curve(StudyPlotContent& content, const std::vector<CurvePoint>& curve);

struct StudyView {
  std::vector<LiveRow> rows;
  std::optional<std::string> sensitivity;  // none: the text shown stays
  StudyPlotContent plot;
};

}  // namespace orvanta
