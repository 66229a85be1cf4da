#pragma once
// The two figures of the validation report, drawn with QCustomPlot.
#include "tools/validation_report/validation_data.h"

class QCustomPlot;

namespace validation {

// Figure size in inches at the plot layout resolution.
inline constexpr double figure_width_in = 7.0;
inline constexpr double figure_height_in = 4.5;

// Relative Galerkin error against M on a logarithmic axis, one line per wing.
void draw_galerkin_error_plot(QCustomPlot* plot, const ValidationData& data);

// Raw and corrected characteristic-section speeds against eta, with the exact speed.
void draw_eta_sweep_plot(QCustomPlot* plot, const ValidationData& data);

}  // namespace validation
