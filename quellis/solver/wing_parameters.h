#pragma once
// Inputs of the tapered half-wing with a single-cell rectangular torsion box.
#include <array>
#include <string_view>

namespace quellis {

struct WingParameters {
  double L = 5.0;                  // semi-span [m]
  double Cr = 0.8;                 // root chord [m]
  double Ct = 0.5;                 // tip chord [m]
  double x_front = 0.15;           // front spar / local chord [-]
  double x_rear = 0.65;            // rear spar / local chord [-]
  double h_rel = 0.12;             // box height / local chord [-]
  double t = 0.001;                // thickness of all four walls [m]
  double G_GPa = 27.69;            // shear modulus [GPa]
  double ag = 4.7746482927568605;  // lift-curve slope [1/rad], 1.5 per 18 degrees
  double e = 0.25;                 // moment arm / local chord [-]
  double rho = 1.225;              // air density [kg/m3]
  double alpha_deg = 18.0;         // angle of attack [deg], twist only
  double Cmac = 0.0;               // moment coefficient about the a.c., twist only
  int M = 4;                       // number of Galerkin basis functions, 1..6

  friend bool operator==(const WingParameters&, const WingParameters&) = default;

  double G() const;       // shear modulus [Pa]
  double k_J() const;     // J(y) = k_J * t * c(y)^3
  double S_full() const;  // planform area of both halves [m2]
};

// The real-valued fields in field order (M, the last field, is the integer).
struct RealField {
  std::string_view name;
  double WingParameters::*member;
};
const std::array<RealField, 13>& real_fields();

}  // namespace quellis
