#pragma once
// The wall-thickness study window of the two thin-walled module windows.
#include <functional>

#include <QString>

#include "orvanta/model/inputs.h"
#include "orvanta/studies/content/wall_thickness_points.h"

class QWidget;

namespace orvanta {

class ModuleWindow;

struct WallStudyModel {
  QString title;  // window title and heading
  // The calculation over the module's inputs, made anew at every update.
  std::function<WallPointFunction(Inputs)> points;
};

WallStudyModel torsion_box_wall_study();
WallStudyModel naca_box_wall_study();

// Reads the module's fields (InputError when one is not a number) for the
// sliders' start values, then opens and shows the study window it owns
// (maximized, not modal) and runs the first update.
QWidget* open_wall_thickness_study(ModuleWindow& module, const WallStudyModel& model);

}  // namespace orvanta
