// CSV and JSON of the single calculations: one header and one record with the
// units in the header; JSON with its schema and units beside the old keys.
// Reference speeds: 208.541745 m/s for M = 4 and 208.541742 m/s exact
// (docs/worked_examples.md, examples 2 and 3); 102.488 m/s for the torsion box (example 1).
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/tools/csv_fields.h"
#include "tests/tools/wingdiv_run.h"

namespace {

using wingdiv_test::csv_fields;
using wingdiv_test::run_wingdiv;
using wingdiv_test::WingdivRun;

// Holds the header and values of one CSV record. value() looks a column up by name and returns
// "<missing NAME>" when it is absent, so a comparison fails with a readable message instead of
// throwing.
struct CsvRun {
  std::vector<std::string> header;
  std::vector<std::string> values;
  std::string value(const std::string& name) const {
    for (std::size_t i = 0; i < header.size(); ++i) {
      if (header[i] == name) return values.at(i);
    }
    return "<missing " + name + ">";
  }
};

// Requires exactly two CR LF-ended records: the second CR LF must be the last two bytes. The value
// record's length is size − first_end − 4. For "a\r\nb\r\n" (size 6, first_end 1) that is
// substr(3, 1) = "b".
CsvRun csv_of(const std::string& command, std::vector<std::string> args) {
  args.push_back("--csv");
  const WingdivRun run = run_wingdiv(command, args);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  const auto first_end = run.out.find("\r\n");
  EXPECT_TRUE(run.out.ends_with("\r\n"));
  EXPECT_EQ(run.out.find("\r\n", first_end + 2), run.out.size() - 2) << "two records";
  return {csv_fields(run.out.substr(0, first_end)),
          csv_fields(run.out.substr(first_end + 2, run.out.size() - first_end - 4))};
}

// Header names carry their unit in brackets, and the inputs are echoed under "inputs.". Results
// are compared by prefix, so digits beyond the reference precision may change. The class text,
// with its slash and spaces, comes back as one field.
TEST(WingdivOutput, CsvIsOneRecordUnderAHeaderWithTheUnits) {
  const CsvRun box = csv_of("section", {"torsion_box", "--class", "STOL / visokokrilni avion"});
  ASSERT_EQ(box.header.size(), box.values.size());
  EXPECT_EQ(box.value("inputs.b [m]"), "10.0");
  EXPECT_EQ(box.value("inputs.G [Pa]"), "27690000000.0");
  EXPECT_EQ(box.value("inputs.aircraft_class"), "STOL / visokokrilni avion");
  EXPECT_EQ(box.value("V_div [m/s]").substr(0, 7), "102.487");
  EXPECT_EQ(box.value("mass_wing [kg]").substr(0, 6), "21.761");
  EXPECT_EQ(box.value("J_char [m4]").substr(0, 8), "2.385046");

  const CsvRun naca = csv_of("section", {"naca_box"});
  EXPECT_NE(naca.value("geom.Abar [-]"), "<missing geom.Abar [-]>");

  const CsvRun galerkin = csv_of("galerkin", {"--exact"});
  EXPECT_EQ(galerkin.header.front(), "M");
  EXPECT_EQ(galerkin.value("M"), "4");
  EXPECT_EQ(galerkin.value("V_D [m/s]").substr(0, 10), "208.541745");  // M = 4
  EXPECT_EQ(galerkin.value("exact.V_D [m/s]").substr(0, 10), "208.541742");

  // No divergence is an empty field, never "inf" or "nan".
  const CsvRun straight = csv_of("galerkin", {"e=-0.25"});
  // A wing that does not diverge leaves an empty field here, not "inf" or "nan".
  EXPECT_EQ(straight.value("V_D [m/s]"), "");

  const CsvRun compare = csv_of("compare", {});
  EXPECT_EQ(compare.value("characteristic_section.aircraft_class"), "GA avion (Cessna 172)");
  EXPECT_EQ(compare.value("exact.V_D [m/s]").substr(0, 10), "208.541742");
  EXPECT_EQ(compare.value("wing.G_GPa [GPa]"), "27.69");
}

// ordered_json keeps the order of the keys as written, so begin() is the first key output;
// "schema" must come first and equal 2 for every command. Every document also carries a "units"
// object.
TEST(WingdivOutput, JsonOfEveryCommandCarriesItsSchemaAndUnits) {
  const std::pair<std::string, std::vector<std::string>> runs[] = {
      {"section", {"full_naca", "--json"}},
      {"galerkin", {"--json", "--exact", "--twist", "100"}},
      {"compare", {"--json"}},
      {"classes", {"--json"}},
      {"sweep", {"galerkin", "M=1:2:1", "--json"}}};
  for (const auto& [command, args] : runs) {
    const WingdivRun run = run_wingdiv(command, args);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const auto j = nlohmann::ordered_json::parse(run.out);
    EXPECT_EQ(j.begin().key(), "schema") << command;
    EXPECT_EQ(j.at("schema"), 2);
    EXPECT_TRUE(j.at("units").is_object()) << command;
  }
  // Units nest like the values they describe: the unit of inputs.G stands at units.inputs.G.
  const auto section = nlohmann::json::parse(run_wingdiv("section", {"torsion_box", "--json"}).out);
  EXPECT_EQ(section.at("units").at("V_div"), "m/s");
  EXPECT_EQ(section.at("units").at("inputs").at("G"), "Pa");
  EXPECT_EQ(section.at("units").at("inputs").at("S"), "m2");
  const auto galerkin = nlohmann::json::parse(run_wingdiv("galerkin", {"--json", "--twist", "100"}).out);
  EXPECT_EQ(galerkin.at("units").at("q_D"), "Pa");
  EXPECT_EQ(galerkin.at("units").at("twist"), "deg");
}

}  // namespace
