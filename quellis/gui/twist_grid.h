#pragma once
// The grid of small twist plots of the main window as plain data: speeds,
// grid shape, regimes and the texts of the figure and the status line.
#include <string>
#include <vector>
#include "common/units/input_warning.h"

#include "quellis/solver/galerkin_matrices.h"
#include "quellis/solver/twist_regime.h"
#include "quellis/solver/wing_parameters.h"

namespace quellis {

struct GridShape {
  int rows = 1;
  int cols = 1;
};

// cols = ceil(sqrt(n)), rows = ceil(n / cols).
GridShape grid_shape(int n);

// v_k = k * V_max / n for k = 1 .. n.
std::vector<double> plot_speeds(double V_max, int n);

struct TwistCell {
  double speed = 0;              // [m/s]
  std::vector<double> stations;  // [m]
  std::vector<double> twist;     // [deg]; all NaN for a singular speed
  bool singular = false;
  std::string regime;
};

// The twist axis of the small and the enlarged plots, and the CSV's column.
inline const char* twist_axis_label = "theta [deg]";

std::string regime_text(bool singular, double V_D, double speed);

// One cell per plotted speed; a speed at which the system is (nearly) singular
// or whose twist cannot be represented gives a singular cell instead of an error.
std::vector<TwistCell> twist_cells(const WingParameters& p, const GalerkinMatrices& m, double V_D, double V_max, int n);

// Largest absolute twist over the finite values of all cells; NaN when there are none.
double largest_twist(const std::vector<TwistCell>& cells);

std::string cell_title(const TwistCell& cell);
// The same title with the regime on a second line, and for the narrowest
// cells also broken at its first blank.
std::string wrapped_cell_title(const TwistCell& cell);
std::string stacked_cell_title(const TwistCell& cell);
std::string enlarged_title(const TwistCell& cell);
// "Quellis – 6 speeds | M=4 | V_D=208.542 m/s" ("1 speed"; "no divergence"
// for a wing that does not diverge; exponent form where fixed cannot show V_D).
std::string figure_title(int n, int M, double V_D);
// "V_D = 208.541745 m/s | M = 4 | V_max/V_D = 0.480 | Max |theta| = 1.61 deg",
// with words where there is no number (no divergence, every speed singular).
std::string status_text(double V_D, int M, double V_max, double max_twist);

// The status followed by " | Warning: …" for each warning about the inputs.
std::string with_input_warnings(std::string status, const std::vector<units::InputWarning>& warnings);

}  // namespace quellis
