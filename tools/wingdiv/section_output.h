#pragma once
// Writing a section results record as "key = value" lines or as one JSON object.
#include <string>

#include "orvanta/model/section_model.h"

namespace wingdiv {

std::string section_results_text(const orvanta::AnyResults& results);
std::string section_results_json(const orvanta::AnyResults& results);

}  // namespace wingdiv
