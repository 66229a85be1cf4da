#pragma once
// The study figure: corrected speed on the left axis, mass on a second axis at
// the right, the current point marked; or the message of a failed update.
#include <string>

#include "orvanta/studies/study_view.h"

class QCustomPlot;
class QWidget;

namespace orvanta {

// Clears the figure and draws the content (legends: speed upper left, mass lower right).
void draw_study_plot(QCustomPlot* plot, const StudyPlotContent& content);

// Clears every curve and shows the message, wrapped, in the middle of the axes.
void draw_study_failure(QCustomPlot* plot, const std::string& message);

// "Snimi graf PNG 300 dpi": asks for the file and writes the figure at 300 dots
// per inch; reports success and failure in a box, does nothing on cancel.
void save_study_plot(QWidget* parent, QCustomPlot* plot);

}  // namespace orvanta
