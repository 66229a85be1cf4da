#include "quellis/solver/envelope_table.h"

#include <cmath>

#include "common/csv/csv_record.h"
#include "common/numtext/numtext.h"

namespace quellis {
namespace {

EnvelopeValue number(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::string EnvelopeColumn::header() const {
  return unit.empty() ? std::string(key) : std::string(key) + " [" + std::string(unit) + "]";
}

const std::vector<EnvelopeColumn>& envelope_columns() {
  static const std::vector<EnvelopeColumn> columns = {
      {"h", "m"},          {"T", "K"},         {"p", "Pa"},        {"rho", "kg/m3"},          {"a", "m/s"},
      {"M_D", "-"},        {"V_D_TAS", "m/s"}, {"V_D_EAS", "m/s"}, {"beyond_mach_limit", ""}, {"margin", "-"},
      {"below_margin", ""}};
  return columns;
}

std::vector<EnvelopeValue> envelope_values(const EnvelopeRow& row) {
  std::vector<EnvelopeValue> values{number(row.air.h),   number(row.air.T), number(row.air.p),
                                    number(row.air.rho), number(row.air.a), number(row.M_D),
                                    number(row.V_TAS),   number(row.V_EAS), row.beyond_mach_limit};
  if (row.margin) {
    values.insert(values.end(), {number(*row.margin), row.below_margin});
  } else {
    values.insert(values.end(), {std::nullopt, std::nullopt});
  }
  return values;
}

std::string envelope_cell_text(const EnvelopeValue& value) {
  if (!value) return {};
  if (const bool* flag = std::get_if<bool>(&*value)) return *flag ? "true" : "false";
  return numtext::plain(std::get<double>(*value));
}

std::string envelope_csv_table(const DivergenceEnvelope& envelope) {
  std::vector<std::string> header;
  for (const EnvelopeColumn& column : envelope_columns()) header.push_back(column.header());
  std::string text = csv::csv_record(header);
  for (const EnvelopeRow& row : envelope.rows) {
    std::vector<std::string> cells;
    for (const EnvelopeValue& value : envelope_values(row)) cells.push_back(envelope_cell_text(value));
    text += csv::csv_record(cells);
  }
  return text;
}

}  // namespace quellis
