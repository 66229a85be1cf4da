#pragma once
// The quantities a parametric study shows for one calculation of a section model.
#include "orvanta/model/section_results.h"

namespace orvanta {

struct StudyPoint {
  double J_char = 0;
  double h_char = 0;
  double C_theta_theta = 0;
  double V_div = 0;
  double V_div_corr = 0;
  double mass_wing = 0;
  double volume_total = 0;
};

// One point of a study's curve.
struct CurvePoint {
  double x;  // the swept quantity as plotted
  double V_div_corr;
  double mass_wing;
};

StudyPoint study_point(const CommonResults& results);

}  // namespace orvanta
