#include "quellis/solver/envelope_text.h"

#include <vector>

#include <fmt/format.h>

#include "common/csv/csv_record.h"
#include "common/language/language.h"
#include "common/numtext/numtext.h"
#include "quellis/solver/csv_byte_order_mark.h"
#include "quellis/solver/envelope_table.h"

namespace quellis {
namespace {

const char* const mach_note = "M_D > 0.7";
const char* const margin_note = language::mark("margin < 1");

std::vector<std::string> column_labels(bool with_margin) {
  std::vector<std::string> labels{"h [m]",   "T [K]",   "p [Pa]",        "rho [kg/m3]",
                                  "a [m/s]", "M_D [-]", "V_D TAS [m/s]", "V_D EAS [m/s]"};
  if (with_margin) labels.push_back(language::text("margin [-]"));
  return labels;
}

std::string notes(const EnvelopeRow& row) {
  std::string text = row.beyond_mach_limit ? mach_note : "";
  if (row.below_margin) text += (text.empty() ? "" : ", ") + language::text(margin_note);
  return text;
}

std::vector<std::string> heading_lines(const EnvelopeRequest& request, const DivergenceEnvelope& envelope) {
  std::vector<std::string> lines{
      language::format("Divergence envelope – {}", envelope_model_text(request)),
      language::format("q_D0 = {} Pa (incompressible divergence pressure)", numtext::fixed(envelope.q_D0, 3))};
  if (envelope.required_V_EAS) {
    lines.push_back("1.2 V_DD = " + numtext::fixed(*envelope.required_V_EAS, 2) + " m/s EAS");
  }
  return lines;
}

std::string table_line(const std::vector<std::string>& cells, const std::string& last) {
  std::string line = fmt::format("{:>9}{:>9}{:>11}{:>13}{:>9}{:>9}{:>15}{:>15}", cells[0], cells[1], cells[2], cells[3],
                                 cells[4], cells[5], cells[6], cells[7]);
  if (cells.size() > 8) line += fmt::format("{:>12}", cells[8]);
  if (!last.empty()) line += "  " + last;
  return line;
}

std::vector<std::string> table_cells(const EnvelopeRow& row) {
  std::vector<std::string> cells{numtext::general(row.air.h, 9), numtext::fixed(row.air.T, 2),
                                 numtext::fixed(row.air.p, 1),   numtext::fixed(row.air.rho, 6),
                                 numtext::fixed(row.air.a, 2),   numtext::fixed(row.M_D, 4),
                                 numtext::fixed(row.V_TAS, 2),   numtext::fixed(row.V_EAS, 2)};
  if (row.margin) cells.push_back(numtext::fixed(*row.margin, 3));
  return cells;
}

}  // namespace

std::string envelope_model_text(const EnvelopeRequest& request) {
  const std::string solution = request.exact ? language::text("exact solution")
                                             : language::format("Galerkin, M = {}", numtext::plain_int(request.wing.M));
  return solution +
         (request.incompressible ? language::text(", incompressible") : language::text(", Prandtl–Glauert correction"));
}

std::string envelope_table_text(const EnvelopeRequest& request, const DivergenceEnvelope& envelope) {
  if (!envelope.diverges()) return language::text(no_envelope_text) + "\n";
  std::string text;
  for (const std::string& line : heading_lines(request, envelope)) text += line + "\n";
  text += "\n";
  const bool with_margin = request.dive_speed.has_value();
  const std::string header = table_line(column_labels(with_margin), language::text("notes"));
  text += header + "\n" + std::string(header.size(), '-') + "\n";
  for (const EnvelopeRow& row : envelope.rows) text += table_line(table_cells(row), notes(row)) + "\n";
  text += "\n";
  text += language::format("{}: outside the validity of the compressibility treatment (row still shown).\n", mach_note);
  if (with_margin) {
    text += language::format("margin = V_D EAS / (1.2 V_DD); {}: divergence below 1.2 times the design dive speed.\n",
                             language::text(margin_note));
  }
  return text;
}

std::string envelope_csv_text(const EnvelopeRequest& request, const DivergenceEnvelope& envelope) {
  std::string out(csv_byte_order_mark);
  out += csv::csv_record({"Model", envelope_model_text(request)});
  if (!envelope.diverges()) return out + csv::csv_record({language::text(no_envelope_text)});
  out += csv::csv_record({"q_D0 [Pa]", numtext::plain(envelope.q_D0)});
  if (request.dive_speed) out += csv::csv_record({"V_DD [m/s EAS]", numtext::plain(*request.dive_speed)});
  return out + envelope_csv_table(envelope);
}

}  // namespace quellis
