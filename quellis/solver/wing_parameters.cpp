#include "quellis/solver/wing_parameters.h"

namespace quellis {

double WingParameters::G() const { return G_GPa * 1e9; }

double WingParameters::k_J() const {
  const double w = x_rear - x_front;
  const double h = h_rel;
  return 2.0 * w * w * h * h / (w + h);
}

double WingParameters::S_full() const { return L * (Cr + Ct); }

const std::array<RealField, 13>& real_fields() {
  static const std::array<RealField, 13> fields{{
      {"L", &WingParameters::L},
      {"Cr", &WingParameters::Cr},
      {"Ct", &WingParameters::Ct},
      {"x_front", &WingParameters::x_front},
      {"x_rear", &WingParameters::x_rear},
      {"h_rel", &WingParameters::h_rel},
      {"t", &WingParameters::t},
      {"G_GPa", &WingParameters::G_GPa},
      {"ag", &WingParameters::ag},
      {"e", &WingParameters::e},
      {"rho", &WingParameters::rho},
      {"alpha_deg", &WingParameters::alpha_deg},
      {"Cmac", &WingParameters::Cmac},
  }};
  return fields;
}

}  // namespace quellis
