#include "tools/wingdiv/compare_output.h"

#include <cmath>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "common/numtext/numtext.h"
#include "tools/wingdiv/input_keys.h"
#include "tools/wingdiv/json_numbers.h"
#include "tools/wingdiv/result_document.h"

namespace wingdiv {
namespace {

std::string g6(double v) { return numtext::general(v, 6); }

std::string speed_text(double v) { return std::isfinite(v) ? numtext::fixed(v, 6) : "none"; }
std::string ratio_text(double r) { return std::isfinite(r) ? numtext::fixed(r, 9) : "---"; }

std::string row(const std::string& method, double speed, double ratio) {
  return fmt::format("{:<34} {:>14} {:>14}\n", method, speed_text(speed), ratio_text(ratio));
}

std::string wing_lines(const comparison::MethodComparison& c) {
  const quellis::WingParameters& p = c.wing;
  const orvanta::TorsionBoxResults& s = c.section;
  return "L = " + g6(p.L) + " m; Cr = " + g6(p.Cr) + " m; Ct = " + g6(p.Ct) + " m; t = " + g6(p.t) +
         " m (all four walls)\n" + "h_rel = " + g6(p.h_rel) + "; x_front = " + g6(p.x_front) +
         "; x_rear = " + g6(p.x_rear) + "; G = " + g6(p.G_GPa) + " GPa\n" + "ag = " + numtext::fixed(p.ag, 10) +
         " rad^-1; e = " + g6(p.e) + "; rho = " + g6(p.rho) + " kg/m3\n" +
         "Characteristic section: eta = " + g6(s.inputs.number("eta")) + "; b = " + g6(2.0 * p.L) +
         " m; S = " + g6(s.inputs.number("S")) + " m2\n" + "Aircraft class: " + s.aircraft_class +
         "; gamma = " + g6(s.gamma) + "\n";
}

std::string explanation(const comparison::MethodComparison& c) {
  return "Why they differ:\n"
         "  The characteristic-section formula sets the surface of both halves against\n"
         "  the stiffness of one half, and lets one section (y_char = eta * b/2) stand\n"
         "  for the whole span. For an untapered wing this alone gives\n"
         "  V_raw / V_exact = sqrt(2 / (pi^2 * eta)) = " +
         numtext::fixed(c.untapered_raw_to_exact(), 6) + " at eta = " + g6(c.section.inputs.number("eta")) +
         ";\n"
         "  the taper and the class correction 1/sqrt(gamma) do the rest.\n";
}

// The wing's fields that compare reads; Cmac drives only the twist.
bool compared(std::string_view field) { return field != "Cmac"; }

Json wing_json(const quellis::WingParameters& p) {
  Json wing = Json::object();
  for (const quellis::RealField& field : quellis::real_fields()) {
    if (compared(field.name)) wing[std::string(field.name)] = number_or_null(p.*field.member);
  }
  wing["M"] = p.M;
  return wing;
}

std::vector<OutputColumn> comparison_columns() {
  using enum ColumnKind;
  std::vector<OutputColumn> columns;
  const std::vector<InputKey> keys = galerkin_keys();
  for (const quellis::RealField& field : quellis::real_fields()) {
    if (compared(field.name))
      columns.push_back({"wing." + std::string(field.name), Number, find_key(keys, field.name)->unit_shown});
  }
  columns.insert(columns.end(), {{"wing.M", Integer, ""},
                                 {"characteristic_section.eta", Number, "-"},
                                 {"characteristic_section.aircraft_class", Text, ""},
                                 {"characteristic_section.gamma", Number, "-"},
                                 {"characteristic_section.V_div", Number, "m/s"},
                                 {"characteristic_section.V_div_corr", Number, "m/s"},
                                 {"galerkin.M", Integer, ""},
                                 {"galerkin.V_D", Number, "m/s"},
                                 {"exact.V_D", Number, "m/s"},
                                 {"exact.q_D", Number, "Pa"},
                                 {"ratios.raw_to_exact", Number, "-"},
                                 {"ratios.corrected_to_exact", Number, "-"},
                                 {"ratios.galerkin_to_exact", Number, "-"},
                                 {"ratios.untapered_raw_to_exact", Number, "-"}});
  return columns;
}

}  // namespace

Json comparison_document(const comparison::MethodComparison& c) {
  Json out;
  out["wing"] = wing_json(c.wing);
  out["characteristic_section"] = {{"eta", number_or_null(c.section.inputs.number("eta"))},
                                   {"aircraft_class", c.section.aircraft_class},
                                   {"gamma", number_or_null(c.section.gamma)},
                                   {"V_div", number_or_null(c.section.V_div)},
                                   {"V_div_corr", number_or_null(c.section.V_div_corr)}};
  out["galerkin"] = {{"M", c.wing.M}, {"V_D", number_or_null(c.galerkin.V_D)}};
  out["exact"] = {{"V_D", number_or_null(c.exact.V_D)}, {"q_D", number_or_null(c.exact.q_D)}};
  out["ratios"] = {{"raw_to_exact", number_or_null(c.raw_to_exact())},
                   {"corrected_to_exact", number_or_null(c.corrected_to_exact())},
                   {"galerkin_to_exact", number_or_null(c.galerkin_to_exact())},
                   {"untapered_raw_to_exact", number_or_null(c.untapered_raw_to_exact())}};
  return out;
}

const std::vector<OutputColumn>& compare_columns() {
  static const std::vector<OutputColumn> columns = comparison_columns();
  return columns;
}

std::string compare_json(const comparison::MethodComparison& c) {
  return json_text(comparison_document(c), column_units(compare_columns()));
}

std::string compare_csv(const comparison::MethodComparison& c) {
  return csv_text(comparison_document(c), compare_columns());
}

std::string compare_text(const comparison::MethodComparison& c) {
  const std::string rule = std::string(66, '-') + "\n";
  std::string text = "WINGDIV – ONE WING, BOTH METHODS\n" + std::string(66, '=') + "\n";
  text += wing_lines(c) + rule;
  text += fmt::format("{:<34} {:>14} {:>14}\n", "Method", "V_D [m/s]", "V_D / V_exact");
  text += row("Characteristic section, raw", c.section.V_div, c.raw_to_exact());
  text += row("Characteristic section, corrected", c.section.V_div_corr, c.corrected_to_exact());
  text += row("Galerkin, M = " + numtext::plain_int(c.wing.M), c.galerkin.V_D, c.galerkin_to_exact());
  text += row("Exact, continuous model", c.exact.V_D, c.exact.diverges() ? 1.0 : NAN);
  return text + rule + explanation(c);
}

}  // namespace wingdiv
