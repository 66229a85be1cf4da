#pragma once
// The fixed-width table of a plot's numbers shown by the data window.
#include <string>
#include <vector>

namespace quellis {

// Header (x label in 15 columns, y label in 18), 35 hyphens, then one line per
// point: x fixed with 6 decimals in 15 columns, y fixed with 8 decimals in 18.
std::string data_table_text(const std::vector<double>& x, const std::vector<double>& y, const std::string& x_label,
                            const std::string& y_label);

}  // namespace quellis
