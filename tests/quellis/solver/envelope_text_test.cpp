// The envelope's table and CSV from a small hand-made envelope: the columns,
// the number formats, the notes and the margin columns that a dive speed fills.
#include "quellis/solver/envelope_text.h"

#include <string>

#include <gtest/gtest.h>

namespace quellis {
namespace {

EnvelopeRow row(double h, double M_D, double V_TAS, double V_EAS, bool beyond, std::optional<double> margin) {
  EnvelopeRow r;
  r.air = {h, 250.5, 50000.25, 0.5, 300.4};
  r.M_D = M_D;
  r.V_TAS = V_TAS;
  r.V_EAS = V_EAS;
  r.beyond_mach_limit = beyond;
  r.margin = margin;
  r.below_margin = margin && *margin < 1.0;
  return r;
}

struct Fixture {
  EnvelopeRequest request;
  DivergenceEnvelope envelope;
};

// Two altitudes: the first inside every limit, the second beyond both.
Fixture two_rows(bool with_dive_speed) {
  Fixture f;
  f.request.h_max = 5000.0;
  f.request.h_step = 2500.0;
  f.envelope.q_D0 = 20000.0;
  std::optional<double> first_margin;
  std::optional<double> second_margin;
  if (with_dive_speed) {
    f.request.dive_speed = 100.0;
    f.envelope.required_V_EAS = 120.0;
    first_margin = 1.25;
    second_margin = 0.875;
  }
  f.envelope.rows = {row(0.0, 0.5, 150.0, 150.0, false, first_margin),
                     row(5000.0, 0.75, 225.0, 105.0, true, second_margin)};
  return f;
}

TEST(EnvelopeText, ModelSaysWhichSolutionAndWhetherCompressibilityIsCorrected) {
  EnvelopeRequest request;
  request.wing.M = 3;
  EXPECT_EQ(envelope_model_text(request), "Galerkin, M = 3, Prandtl–Glauert correction");
  request.exact = true;
  request.incompressible = true;
  EXPECT_EQ(envelope_model_text(request), "exact solution, incompressible");
}

TEST(EnvelopeText, TableLinesWithNotesAndTheirMeaning) {
  const Fixture f = two_rows(false);
  EXPECT_EQ(
      envelope_table_text(f.request, f.envelope),
      "Divergence envelope – Galerkin, M = 4, Prandtl–Glauert correction\n"
      "q_D0 = 20000.000 Pa (incompressible divergence pressure)\n"
      "\n"
      "    h [m]    T [K]     p [Pa]  rho [kg/m3]  a [m/s]  M_D [-]  V_D TAS [m/s]  V_D EAS [m/s]  notes\n" +
          std::string(97, '-') +
          "\n"
          "        0   250.50    50000.2     0.500000   300.40   0.5000         150.00         150.00\n"
          "     5000   250.50    50000.2     0.500000   300.40   0.7500         225.00         105.00  M_D > 0.7\n"
          "\n"
          "M_D > 0.7: outside the validity of the compressibility treatment (row still shown).\n");
}

TEST(EnvelopeText, DiveSpeedAddsTheRequiredSpeedTheMarginColumnAndItsNote) {
  const Fixture f = two_rows(true);
  const std::string text = envelope_table_text(f.request, f.envelope);
  EXPECT_NE(text.find("\n1.2 V_DD = 120.00 m/s EAS\n"), std::string::npos);
  EXPECT_NE(text.find("  V_D EAS [m/s]  margin [-]  notes\n"), std::string::npos);
  EXPECT_NE(text.find("         150.00       1.250\n"), std::string::npos);
  EXPECT_NE(text.find("         105.00       0.875  M_D > 0.7, margin < 1\n"), std::string::npos);
  EXPECT_NE(
      text.find("\nmargin = V_D EAS / (1.2 V_DD); margin < 1: divergence below 1.2 times the design dive speed.\n"),
      std::string::npos);
}

// The window's records above the envelope table; the table has the same
// columns with and without a dive speed, the numbers as their shortest exact
// text and the flags as true / false, as the calculator writes them.
TEST(EnvelopeText, CsvHoldsTheModelThePressuresThenTheTableWithItsFlags) {
  EXPECT_EQ(envelope_csv_text(two_rows(false).request, two_rows(false).envelope),
            "\xEF\xBB\xBF"
            "Model,\"Galerkin, M = 4, Prandtl–Glauert correction\"\r\n"
            "q_D0 [Pa],20000.0\r\n"
            "h [m],T [K],p [Pa],rho [kg/m3],a [m/s],M_D [-],V_D_TAS [m/s],V_D_EAS [m/s],beyond_mach_limit,"
            "margin [-],below_margin\r\n"
            "0.0,250.5,50000.25,0.5,300.4,0.5,150.0,150.0,false,,\r\n"
            "5000.0,250.5,50000.25,0.5,300.4,0.75,225.0,105.0,true,,\r\n");
}

TEST(EnvelopeText, CsvWithADiveSpeedFillsTheMarginAndItsFlag) {
  const Fixture f = two_rows(true);
  const std::string csv = envelope_csv_text(f.request, f.envelope);
  EXPECT_NE(csv.find("\r\nV_DD [m/s EAS],100.0\r\n"), std::string::npos);
  EXPECT_NE(csv.find(",beyond_mach_limit,margin [-],below_margin\r\n"), std::string::npos);
  EXPECT_NE(csv.find(",150.0,150.0,false,1.25,false\r\n"), std::string::npos);
  EXPECT_NE(csv.find(",225.0,105.0,true,0.875,true\r\n"), std::string::npos);
}

TEST(EnvelopeText, AWingThatDoesNotDivergeIsSaidSoInTheTableAndTheCsv) {
  const EnvelopeRequest request;
  const DivergenceEnvelope none;
  EXPECT_EQ(envelope_table_text(request, none), std::string(no_envelope_text) + "\n");
  const std::string csv = envelope_csv_text(request, none);
  EXPECT_EQ(csv.find("inf"), std::string::npos);
  EXPECT_NE(csv.find(no_envelope_text), std::string::npos);
}

}  // namespace
}  // namespace quellis
