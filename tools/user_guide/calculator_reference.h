#pragma once
// The calculator's own reference for the README: the usage of every command
// and the columns of every CSV, from the program's tables.
#include <string>

namespace guide {

// The usage lines of every command in a fenced block.
std::string synopsis_block();

// One row per command (per model for `section`): its CSV header, in order.
std::string csv_columns_markdown();

}  // namespace guide
