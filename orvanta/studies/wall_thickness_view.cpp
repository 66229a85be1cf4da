#include "orvanta/studies/wall_thickness_view.h"

#include <fmt/format.h>

namespace orvanta {

std::vector<LiveRow> wall_live_rows(double t_avg, const StudyPoint& current) {
  std::vector<LiveRow> rows = {{"Prosečna debljina", fmt::format("{:.3f} mm", t_avg * 1000.0)}};
  for (LiveRow& row : point_rows(current)) rows.push_back(std::move(row));
  return rows;
}

StudyView wall_study_view(const WallStudyResult& r) {
  const double t_avg = mean_thickness(r.t);
  StudyView view;
  view.rows = wall_live_rows(t_avg, r.current);
  view.sensitivity = wall_sensitivity_text(r.sensitivities);
  view.plot.title = "V_D,korr i masa u funkciji prosečne debljine";
  view.plot.x_label = "Prosečna debljina t_avg [mm]";
  set_curve(view.plot, r.curve);
  view.plot.curve_markers = true;
  view.plot.marker_x = t_avg * 1000.0;
  view.plot.marker_y = r.current.V_div_corr;
  view.plot.marker_area_pt2 = 70;
  return view;
}

}  // namespace orvanta
