#pragma once
// The wall-thickness study's rows, sensitivity text and plot for one update.
#include <vector>

#include "orvanta/studies/content/wall_thickness_study.h"
#include "orvanta/studies/study_view.h"

namespace orvanta {

// "Prosečna debljina" (t_avg in mm), then the rows of every study.
std::vector<LiveRow> wall_live_rows(double t_avg, const StudyPoint& current);

StudyView wall_study_view(const WallStudyResult& result);

}  // namespace orvanta
