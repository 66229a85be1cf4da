#pragma once
// CSV files of plotted data: UTF-8 with a byte-order mark, comma-separated
// records ended by CR LF, minimal quoting. A twist distribution begins with
// the speed it was plotted at.
#include <string>
#include <vector>

namespace quellis {

// Record 1: the labels; then x (9 significant digits) and y (12 significant
// digits) per point, NaN as "nan".
std::string plot_csv_text(const std::vector<double>& x, const std::vector<double>& y, const std::string& x_label,
                          const std::string& y_label);

// The plotted data after a first record with the speed.
std::string twist_csv_text(double speed, const std::vector<double>& x, const std::vector<double>& y,
                           const std::string& x_label, const std::string& y_label);

// "Quellis_V_{speed:.2f}_ms.csv"
std::string csv_file_name(double speed);

// "Quellis_{stem}.csv"
std::string csv_file_name(const std::string& stem);

}  // namespace quellis
