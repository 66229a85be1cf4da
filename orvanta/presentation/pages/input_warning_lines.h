#pragma once
// The model's warnings about the inputs, as lines under a results page or a
// drawing: the page text itself stays as it is.
#include <vector>

#include "common/units/input_warning.h"
#include "orvanta/model/inputs.h"
#include "orvanta/model/model_kind.h"
#include "orvanta/presentation/pages/page.h"

namespace orvanta {

// A spacer, then "Upozorenje: …" per warning (bold, red); nothing without warnings.
Page input_warning_lines(const std::vector<units::InputWarning>& warnings);

// A results page or a drawing's lines with the model's warnings about the
// inputs under them: what the module window shows, and the reports with it.
Page with_input_warnings(Page page, ModelKind kind, const Inputs& inputs);

}  // namespace orvanta
