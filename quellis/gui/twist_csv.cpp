#include "quellis/gui/twist_csv.h"

#include <algorithm>
#include <cmath>

#include "common/csv/csv_record.h"
#include "common/language/language.h"
#include "common/numtext/numtext.h"
#include "quellis/solver/csv_byte_order_mark.h"

namespace quellis {

namespace {

std::string points(const std::vector<double>& x, const std::vector<double>& y, const std::string& x_label,
                   const std::string& y_label) {
  std::string out = csv::csv_record({x_label, y_label});
  const std::size_t n = std::min(x.size(), y.size());
  // A point without a number (a singular speed) has an empty field, never "nan".
  const auto field = [](double value, int digits) {
    return std::isfinite(value) ? numtext::general(value, digits) : std::string();
  };
  for (std::size_t i = 0; i < n; ++i) out += csv::csv_record({field(x[i], 9), field(y[i], 12)});
  return out;
}

}  // namespace

std::string plot_csv_text(const std::vector<double>& x, const std::vector<double>& y, const std::string& x_label,
                          const std::string& y_label) {
  return std::string(csv_byte_order_mark) + points(x, y, x_label, y_label);
}

std::string twist_csv_text(double speed, const std::vector<double>& x, const std::vector<double>& y,
                           const std::string& x_label, const std::string& y_label) {
  return std::string(csv_byte_order_mark) + csv::csv_record({language::text("Speed [m/s]"), numtext::plain(speed)}) +
         points(x, y, x_label, y_label);
}

std::string csv_file_name(double speed) { return "Quellis_V_" + numtext::fixed(speed, 2) + "_ms.csv"; }

std::string csv_file_name(const std::string& stem) { return "Quellis_" + stem + ".csv"; }

}  // namespace quellis
