#pragma once
// The aircraft classes of the gamma correction as a Markdown table, from the
// program's own table: name, gamma, its range and the torsional length.
#include <string>

namespace guide {

std::string class_table_markdown();

}  // namespace guide
