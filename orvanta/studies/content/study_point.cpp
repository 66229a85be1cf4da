#include "orvanta/studies/content/study_point.h"

namespace orvanta {

StudyPoint study_point(const CommonResults& r) {
  return {r.J_char, r.h_char, r.C_theta_theta, r.V_div, r.V_div_corr, r.mass_wing, r.volume_total};
}

}  // namespace orvanta
