#include "orvanta/studies/study_view.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

namespace orvanta {

std::vector<LiveRow> point_rows(const StudyPoint& p) {
  return {
      {"J_char", fmt::format("{:.4e} m^4", p.J_char)},
      {"Cthetatheta", fmt::format("{:.3e} N * m/rad", p.C_theta_theta)},
      {"V_D bez korekcije", fmt::format("{:.3f} m/s", p.V_div), LiveColour::Green},
      {"V_D sa korekcijom", fmt::format("{:.3f} m/s", p.V_div_corr), LiveColour::Red},
      {"Masa krila", fmt::format("{:.3f} kg", p.mass_wing)},
      {"Zapremina", fmt::format("{:.5f} m^3", p.volume_total)},
      {"V_D,korr / masa", fmt::format("{:.4f} (m/s)/kg", p.V_div_corr / std::max(p.mass_wing, 1e-12)),
       LiveColour::Accent},
  };
}

std::vector<LiveRow> with_all_values(std::vector<LiveRow> rows, std::string_view text) {
  for (LiveRow& row : rows) row.value = std::string(text);
  return rows;
}

void set_curve(StudyPlotContent& content, const std::vector<CurvePoint>& curve) {
  content.x.clear();
  content.speed.clear();
  content.mass.clear();
  for (const CurvePoint& p : curve) {
    content.x.push_back(p.x);
    content.speed.push_back(p.V_div_corr);
    content.mass.push_back(p.mass_wing);
  }
}

}  // namespace orvanta
