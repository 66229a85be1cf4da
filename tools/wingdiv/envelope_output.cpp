#include "tools/wingdiv/envelope_output.h"

#include <vector>

#include "quellis/solver/envelope_table.h"
#include "quellis/solver/envelope_text.h"
#include "tools/wingdiv/json_numbers.h"
#include "tools/wingdiv/result_document.h"

namespace wingdiv {
namespace {

using quellis::EnvelopeColumn;

Json cell_json(const quellis::EnvelopeValue& value) {
  if (!value) return nullptr;
  if (const bool* flag = std::get_if<bool>(&*value)) return *flag;
  return number_or_null(std::get<double>(*value));
}

Json row_json(const quellis::EnvelopeRow& row) {
  Json entry = Json::object();
  const std::vector<EnvelopeColumn>& columns = quellis::envelope_columns();
  const std::vector<quellis::EnvelopeValue> values = quellis::envelope_values(row);
  for (std::size_t i = 0; i < columns.size(); ++i) entry[std::string(columns[i].key)] = cell_json(values[i]);
  return entry;
}

Json optional_number(const std::optional<double>& value) {
  return value ? Json(number_or_null(*value)) : Json(nullptr);
}

}  // namespace

std::string envelope_text(const quellis::EnvelopeRequest& request, const quellis::DivergenceEnvelope& envelope) {
  return quellis::envelope_table_text(request, envelope);
}

Json envelope_document(const quellis::EnvelopeRequest& request, const quellis::DivergenceEnvelope& envelope) {
  Json rows = Json::array();
  for (const quellis::EnvelopeRow& row : envelope.rows) rows.push_back(row_json(row));
  Json results;
  results["model"] = quellis::envelope_model_text(request);
  results["q_D0"] = number_or_null(envelope.q_D0);
  results["required_V_EAS"] = optional_number(envelope.required_V_EAS);
  results["mach_limit_altitude"] = optional_number(envelope.mach_limit_altitude);
  results["rows"] = rows;
  return results;
}

Json envelope_units() {
  Json rows = Json::object();
  for (const EnvelopeColumn& column : quellis::envelope_columns()) {
    if (!column.unit.empty()) rows[std::string(column.key)] = std::string(column.unit);
  }
  return {{"q_D0", "Pa"}, {"required_V_EAS", "m/s"}, {"mach_limit_altitude", "m"}, {"rows", rows}};
}

std::string envelope_json(const quellis::EnvelopeRequest& request, const quellis::DivergenceEnvelope& envelope) {
  return json_text(envelope_document(request, envelope), envelope_units());
}

std::string envelope_csv(const quellis::DivergenceEnvelope& envelope) { return quellis::envelope_csv_table(envelope); }

}  // namespace wingdiv
