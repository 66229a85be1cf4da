#pragma once
// The gamma analysis window shared by every module: a header band, the plot
// V_D(gamma) with the navigation toolbar under it, and an optional footer band.
#include <string>

#include "orvanta/presentation/gamma/gamma_window_content.h"
#include "orvanta/window_kit/window_owner.h"

class QCustomPlot;
class QWidget;

namespace orvanta {

class ModuleWindow;

// Opens and shows a new window owned by `owner` (980 x 760, at least 900 x 700, centred).
QWidget* open_gamma_window(const Owner& owner, const GammaWindowContent& content);

// The module's one gamma window with this content, under a line naming the
// wing: a new window, or the open one replaced in its place and raised. Once
// the module's inputs change it says, in a band above the plot, that it shows
// the previous inputs until "📈 Graf gamma" draws it again.
QWidget* show_gamma_window(ModuleWindow& module, const GammaWindowContent& content, const std::string& wing);

// Fills an empty plot with the curve, markers, annotations, labels, grid and legend.
void draw_gamma_plot(QCustomPlot* plot, const GammaPlot& content);

}  // namespace orvanta
