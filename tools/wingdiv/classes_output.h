#pragma once
// Text, JSON and CSV output of "wingdiv classes": one row per aircraft class.
#include <string>
#include <vector>

#include "tools/wingdiv/result_document.h"

namespace wingdiv {

// name, gamma, gamma_range, Lt_note.
const std::vector<OutputColumn>& classes_columns();

// One object per class with the keys of classes_columns().
Json classes_document();

// Aligned columns under a header.
std::string classes_text();

// {"schema": 2, "classes": [...], "units": {...}}.
std::string classes_json();

// The header of classes_columns(), then one record per class.
std::string classes_csv();

}  // namespace wingdiv
