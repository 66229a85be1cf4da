#include "quellis/gui/data_table_text.h"

#include <algorithm>

#include <fmt/format.h>

namespace quellis {

std::string data_table_text(const std::vector<double>& x, const std::vector<double>& y, const std::string& x_label,
                            const std::string& y_label) {
  std::string out = fmt::format("{:>15} {:>18}\n", x_label, y_label);
  out += std::string(35, '-') + "\n";
  const std::size_t n = std::min(x.size(), y.size());
  for (std::size_t i = 0; i < n; ++i) out += fmt::format("{:>15.6f} {:>18.8f}\n", x[i], y[i]);
  return out;
}

}  // namespace quellis
