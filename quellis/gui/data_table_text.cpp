#include "quellis/gui/data_table_text.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace quellis {

std::string data_table_text(const std::vector<double>& x, const std::vector<double>& y, const std::string& x_label,
                            const std::string& y_label) {
  std::string out = fmt::format("{:>15} {:>18}\n", x_label, y_label);
  out.append(35, '-');
  out += '\n';
  const std::size_t n = std::min(x.size(), y.size());
  // No number at a point (a singular speed): a dash, never "nan".
  const auto cell = [](double value, int width, int decimals) {
    if (std::isfinite(value)) return fmt::format("{:>{}.{}f}", value, width, decimals);
    std::string dash(static_cast<std::size_t>(width - 1), ' ');
    dash += "—";
    return dash;
  };
  for (std::size_t i = 0; i < n; ++i) {
    out += cell(x[i], 15, 6);
    out += ' ';
    out += cell(y[i], 18, 8);
    out += '\n';
  }
  return out;
}

}  // namespace quellis
