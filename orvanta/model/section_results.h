#pragma once
// Results records of the four section models; field names are the result keys.
#include <string>

#include "orvanta/model/inputs.h"
#include "orvanta/model/naca_geometry.h"

namespace orvanta {

struct CommonResults {
  Inputs inputs;  // with S from the surface rule
  double gamma = 0;
  std::string gamma_range;
  std::string Lt_note;
  double alpha_rad = 0;
  double dCz_dalpha = 0;
  double half_span = 0;
  double k = 0;
  double y_char = 0;
  double l_char = 0;
  double J_coeff = 0;
  double J_char = 0;  // torsion constant at the characteristic section
  double h_char = 0;  // section (or cell) height at the characteristic section
  double integral_value = 0;
  double C_theta_theta = 0;
  double C_theta_theta_corr = 0;
  double Lt_ref = 0;
  double Lt_eff = 0;
  double el = 0;
  double denominator = 0;
  double V_div = 0;
  double V_div_kmh = 0;
  double V_div_corr = 0;
  double V_div_corr_kmh = 0;
  double volume_total = 0;
  double mass_wing = 0;
};

// Thin-walled rectangular box between two spars (Bredt-Batho).
struct TorsionBoxResults : CommonResults {
  std::string aircraft_class;
  double x_front = 0;
  double x_rear = 0;
  double box_ratio = 0;
  double delta_linear_coeff = 0;
  double l_box_char = 0;
  double A_box_char = 0;
  double delta_char = 0;
  double z0 = 0;
  double z1 = 0;
  double vol_coeff = 0;
  double integral_l_dy = 0;
};

// Solid rectangle of height kh * l (Saint-Venant).
struct SolidRectResults : CommonResults {
  double rect_factor = 0;
  double int_l2 = 0;
};

// Solid NACA airfoil as the rectangle of its area and overall height.
struct FullNacaResults : CommonResults {
  ProfileGeometry geom;
  double Abar = 0;
  double h_rel = 0;
  double b_eff_rel = 0;
  double A_char = 0;      // section area at the characteristic section
  double b_eff_char = 0;  // width of the equivalent rectangle there
  double solid_ratio = 0;
  double rect_factor = 0;
  double int_l2 = 0;
};

// Closed cell between two spars under a NACA contour (Bredt-Batho).
struct NacaBoxResults : CommonResults {
  SegmentGeometry geom;
  double delta_coeff = 0;
  double box_ratio = 0;
  double l_box_char = 0;
  double integral_l_dy = 0;
  double skin_coeff = 0;
};

}  // namespace orvanta
