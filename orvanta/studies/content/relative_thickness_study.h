#pragma once
// One update of the relative-thickness study of the solid rectangular section:
// the current point, the sensitivity to hbar and the curve over the whole range.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "orvanta/model/inputs.h"
#include "orvanta/studies/content/study_point.h"
#include "orvanta/studies/content/study_sensitivity.h"

namespace orvanta {

// The slider's range of hbar = h/l.
inline constexpr double hbar_min = 0.03;
inline constexpr double hbar_max = 0.3;

// Calculates one point; InputError with the model's message on a failure.
using HbarPointFunction = std::function<StudyPoint(double hbar)>;

// The solid rectangle (compute_solid_rect) over the module's inputs with kh replaced.
HbarPointFunction solid_rect_hbar_points(Inputs module_inputs);

PerturbationInterval hbar_perturbation(double hbar);

struct RelativeStudyResult {
  double hbar = 0;
  StudyPoint current;
  std::optional<Sensitivity> sensitivity;  // none when the interval is empty
  std::vector<CurvePoint> curve;           // x: hbar
};

// The 55 values 0.03, 0.035, ..., 0.30 of the curve, the same at every slider position.
std::vector<double> hbar_curve_values();

// Up to 58 calculations: the current point, two for the sensitivity, 55 for the curve.
RelativeStudyResult run_relative_study(const HbarPointFunction& point, double hbar);

// "S_hbar = +1.459; promena od +0.01 u hbar daje približno +12.16% promene V_D,korr".
std::string hbar_sensitivity_text(const Sensitivity& s);

}  // namespace orvanta
