#pragma once
// The relative-thickness study's rows, sensitivity text and plot for one update.
#include <vector>

#include "orvanta/studies/content/relative_thickness_study.h"
#include "orvanta/studies/study_view.h"

namespace orvanta {

// "Relativna debljina hbar" and "h_char", then the rows of every study.
std::vector<LiveRow> hbar_live_rows(double hbar, const StudyPoint& current);

StudyView relative_study_view(const RelativeStudyResult& result);

}  // namespace orvanta
