#include "orvanta/studies/relative_thickness_view.h"

#include <fmt/format.h>

namespace orvanta {

std::vector<LiveRow> hbar_live_rows(double hbar, const StudyPoint& current) {
  std::vector<LiveRow> rows = {
      {"Relativna debljina hbar", fmt::format("{:.3f}", hbar)},
      {"h_char", fmt::format("{:.4f} m", current.h_char)},
  };
  for (LiveRow& row : point_rows(current)) rows.push_back(std::move(row));
  return rows;
}

StudyView relative_study_view(const RelativeStudyResult& r) {
  StudyView view;
  view.rows = hbar_live_rows(r.hbar, r.current);
  if (r.sensitivity) view.sensitivity = hbar_sensitivity_text(*r.sensitivity);
  view.plot.title = "V_D,korr i masa u funkciji relativne debljine hbar";
  view.plot.x_label = "Relativna debljina hbar [-]";
  set_curve(view.plot, r.curve);
  view.plot.curve_markers = false;
  view.plot.marker_x = r.hbar;
  view.plot.marker_y = r.current.V_div_corr;
  view.plot.marker_area_pt2 = 75;
  return view;
}

}  // namespace orvanta
