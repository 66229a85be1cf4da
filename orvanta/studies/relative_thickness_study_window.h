#pragma once
// The relative-thickness study window of the solid rectangular section module.
#include <functional>

#include "orvanta/model/inputs.h"
#include "orvanta/studies/content/relative_thickness_study.h"

class QWidget;

namespace orvanta {

class ModuleWindow;

// Reads the module's fields (InputError when one is not a number) for the
// slider's start value, then opens and shows the study window it owns
// (maximized, not modal) and runs the first update. `points` makes the
// calculation over the module's inputs anew at every update.
QWidget* open_relative_thickness_study(ModuleWindow& module,
                                       std::function<HbarPointFunction(Inputs)> points = solid_rect_hbar_points);

}  // namespace orvanta
