#include "quellis/gui/twist_grid.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "common/language/language.h"
#include "common/numtext/numtext.h"
#include "quellis/solver/twist_regime.h"
#include "quellis/solver/wing_geometry.h"

namespace quellis {
namespace {

constexpr int stations_per_plot = 201;

TwistCell twist_cell(const WingParameters& p, const GalerkinMatrices& m, double V_D, double speed) {
  TwistAtSpeed at = twist_at_speed(p, m, V_D, speed, stations_per_plot);
  return TwistCell{speed, std::move(at.twist.stations), std::move(at.twist.twist), at.singular(),
                   regime_words(at.regime)};
}

}  // namespace

GridShape grid_shape(int n) {
  const int cols = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
  return {(n + cols - 1) / cols, cols};
}

std::vector<double> plot_speeds(double V_max, int n) {
  std::vector<double> speeds;
  for (int k = 1; k <= n; ++k) speeds.push_back(k * V_max / n);
  return speeds;
}

std::string regime_text(bool singular, double V_D, double speed) {
  return regime_words(twist_regime(singular, V_D, speed));
}

std::vector<TwistCell> twist_cells(const WingParameters& p, const GalerkinMatrices& m, double V_D, double V_max,
                                   int n) {
  std::vector<TwistCell> cells;
  for (double speed : plot_speeds(V_max, n)) cells.push_back(twist_cell(p, m, V_D, speed));
  return cells;
}

double largest_twist(const std::vector<TwistCell>& cells) {
  bool found = false;
  double largest = 0.0;
  for (const TwistCell& cell : cells) {
    for (double value : cell.twist) {
      if (!std::isfinite(value)) continue;
      largest = found ? std::max(largest, std::abs(value)) : std::abs(value);
      found = true;
    }
  }
  return found ? largest : std::numeric_limits<double>::quiet_NaN();
}

std::string cell_title(const TwistCell& cell) {
  return "V = " + numtext::fixed(cell.speed, 2) + " m/s | " + cell.regime;
}

std::string wrapped_cell_title(const TwistCell& cell) {
  return "V = " + numtext::fixed(cell.speed, 2) + " m/s |\n" + cell.regime;
}

std::string stacked_cell_title(const TwistCell& cell) {
  std::string regime = cell.regime;
  if (const auto blank = regime.find(' '); blank != std::string::npos) regime[blank] = '\n';
  return "V = " + numtext::fixed(cell.speed, 2) + " m/s |\n" + regime;
}

std::string enlarged_title(const TwistCell& cell) { return language::format("Wing twist – {}", cell_title(cell)); }

namespace {

// V_D in `decimals`, or the words for a wing that does not diverge.
std::string divergence_speed_text(double V_D, int decimals, std::string_view equals) {
  if (!std::isfinite(V_D)) return language::text("no divergence");
  return "V_D" + std::string(equals) + numtext::fixed_or_exponent(V_D, decimals) + " m/s";
}

}  // namespace

std::string figure_title(int n, int M, double V_D) {
  const char* form =
      n == 1 ? language::mark("Quellis – {} speed | M={} | {}") : language::mark("Quellis – {} speeds | M={} | {}");
  return language::format(form, n, M, divergence_speed_text(V_D, 3, "="));
}

std::string status_text(double V_D, int M, double V_max, double max_twist) {
  const double ratio = std::isfinite(V_D) && V_D > 0.0 ? V_max / V_D : 0.0;
  const std::string twist = std::isfinite(max_twist) ? numtext::fixed_or_exponent(max_twist, 2) + " deg"
                                                     : language::text("none (every speed singular)");
  return language::format("{} | M = {} | V_max/V_D = {} | Max |theta| = {}", divergence_speed_text(V_D, 6, " = "), M,
                          numtext::fixed_or_exponent(ratio, 3), twist);
}

std::string with_input_warnings(std::string status, const std::vector<units::InputWarning>& warnings) {
  const bool serbian = language::current() == language::Choice::Serbian;
  for (const units::InputWarning& warning : warnings) {
    status += language::format(" | Warning: {}", serbian ? warning.serbian : warning.english);
  }
  return status;
}

}  // namespace quellis
