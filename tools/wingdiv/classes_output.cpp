/*
 * Renders the class corrections from orvanta as aligned text, a JSON document or CSV records. The
 * JSON units and the CSV header both come from classes_columns. In text and CSV, gamma is
 * formatted with {:g}; in JSON it stays a number.
 */
#include "tools/wingdiv/classes_output.h"

#include <fmt/format.h>

#include "common/csv/csv_record.h"
#include "orvanta/model/aircraft_classes.h"

namespace wingdiv {

using orvanta::ClassCorrection;

// The header and every row use the same widths, so the columns line up.
std::string classes_text() {
  std::string text = fmt::format("{:<34} {:>6}  {:<10}  {}\n", "CLASS", "GAMMA", "RANGE", "TORSIONAL LENGTH");
  for (const ClassCorrection& c : orvanta::get_class_corrections()) {
    // fmt pads by code points, so names with Serbian letters line up too.
    text += fmt::format("{:<34} {:>6}  {:<10}  {}\n", c.name, fmt::format("{:g}", c.gamma), c.gamma_range, c.Lt_note);
  }
  return text;
}

Json classes_document() {
  Json classes = Json::array();
  for (const ClassCorrection& c : orvanta::get_class_corrections()) {
    classes.push_back({{"name", c.name}, {"gamma", c.gamma}, {"gamma_range", c.gamma_range}, {"Lt_note", c.Lt_note}});
  }
  return classes;
}

std::string classes_json() {
  // The units object is keyed by "classes" like the data, and each column's unit comes from
  // classes_columns.
  return json_text({{"classes", classes_document()}}, {{"classes", column_units(classes_columns())}});
}

std::string classes_csv() {
  std::string text = csv::csv_record(csv_header(classes_columns()));
  for (const ClassCorrection& c : orvanta::get_class_corrections()) {
    // The field order must match classes_columns: name, gamma, gamma_range, Lt_note. Otherwise
    // values land under the wrong header.
    text += csv::csv_record({c.name, fmt::format("{:g}", c.gamma), c.gamma_range, c.Lt_note});
  }
  return text;
}

const std::vector<OutputColumn>& classes_columns() {
  using enum ColumnKind;
  // The table is built once, on first call, and the reference returned stays valid for the
  // program's life.
  static const std::vector<OutputColumn> columns = {
      {"name", Text, ""}, {"gamma", Number, "-"}, {"gamma_range", Text, ""}, {"Lt_note", Text, ""}};
  return columns;
}

}  // namespace wingdiv
