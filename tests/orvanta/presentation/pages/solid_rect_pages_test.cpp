// The results page of the solid rectangular section module: its lines and
// styles for the default inputs (docs/worked_examples.md, example 7) and the
// missile fin.
#include "orvanta/presentation/pages/solid_rect_pages.h"

#include <gtest/gtest.h>

#include "orvanta/model/aircraft_classes.h"
#include "orvanta/model/solid_rect_model.h"
#include "tests/orvanta/model/model_test_support.h"
#include "tests/orvanta/presentation/page_test_support.h"

using test_support::emphasis;
using test_support::expect_page;
using test_support::formula;
using test_support::heading;
using test_support::inputs_with;
using test_support::line_starting;
using test_support::plain;
using test_support::red;
using test_support::title;

namespace orvanta {
namespace {

TEST(SolidRectResultsPage, DefaultsPrintEveryLineWithItsStyle) {
  const Page page = solid_rect_results_page(compute_solid_rect(inputs_with(ModelKind::SolidRect)));
  expect_page(page, {
                        title("PRORAČUN BRZINE DIVERGENCIJE - PUNI PRAVOUGAONI PRESEK", 4),
                        heading("1) Ulazne veličine", 3),
                        plain("Klasa aviona = GA avion (Cessna 172) "),
                        plain("C_z = 1.5 [-]"),
                        plain("alpha = 18.0 [deg]"),
                        plain("S = 6.5 [m^2]"),
                        plain("b = 10.0 [m]"),
                        plain("l_s = 0.8 [m]"),
                        plain("l_n = 0.5 [m]"),
                        plain("hbar = 0.12 [-]"),
                        plain("G = 27690000000.0 [N/m^2]"),
                        plain("rho_m = 2700.0 [kg/m^3]"),
                        plain("rho = 1.225 [kg/m^3]"),
                        plain("eta = 0.7 [-]"),
                        plain("e = 0.25 [-]"),
                        plain(""),
                        heading("2) Model punog pravougaonog preseka", 3),
                        plain("h(y)=hbar * l(y),  l(y)=l_s-k * y"),
                        formula("J(y)=l(y) * h(y)^3 * [1/3-0.21 * h/l * (1-h^4/(12l^4))]"),
                        plain("Za h/l=hbar=0.120000: faktor = 0.30813377"),
                        plain("J(y) = 0.0005324552  *  l(y)^4 [m^4]"),
                        plain(""),
                        heading("3) Karakteristični presek i torziona krutost", 3),
                        plain("y_char = eta * b/2 = 3.500000 m"),
                        plain("l_char = 0.590000 m"),
                        plain("1/Cthetatheta = integraldy/(GJ)  -> integral = 30424.283601"),
                        plain("Cthetatheta = G/integral = 910128.250 N * m/rad"),
                        plain(""),
                        heading("4) Brzina divergencije", 3),
                        plain("dC_z/dalpha = 4.774648 1/rad"),
                        plain("e * l = 0.147500 m"),
                        emphasis("V_D bez korekcije = 569.738 m/s = 2051.055 km/h"),
                        plain("gamma = 0.750;  Cthetatheta,korr=Cthetatheta/gamma = 1213504.334 N * m/rad"),
                        red("V_D sa korekcijom = 657.876 m/s = 2368.355 km/h"),
                        plain(""),
                        heading("5) Masa punog pravougaonog krila", 3),
                        plain("V = 2 * integral h(y)l(y)dy = 2 * hbar * integrall(y)^2dy = 0.516000 m^3"),
                        emphasis("m = rho_m * V = 1393.200 kg"),
                    });
}

TEST(SolidRectResultsPage, SurfaceIsThePlainTextOfTheComputedDouble) {
  // Missile fin: the S field shows 0.2275, the page the exact double.
  const Page page =
      solid_rect_results_page(compute_solid_rect(inputs_with(ModelKind::SolidRect, {{"b", "0.7"},
                                                                                    {"ls", "0.45"},
                                                                                    {"ln", "0.2"},
                                                                                    {"kh", "0.02"},
                                                                                    {"G", "2.8e10"},
                                                                                    {"cz", "0.5"},
                                                                                    {"alpha_deg", "5.5"}})));
  EXPECT_EQ(line_starting(page, "S = ").text, "S = 0.22749999999999998 [m^2]");
  EXPECT_EQ(line_starting(page, "G = ").text, "G = 28000000000.0 [N/m^2]");
  line_starting(page, "V_D bez korekcije = 292.089 m/s = ");
  EXPECT_EQ(line_starting(page, "m = rho_m * V = ").text, "m = rho_m * V = 4.189 kg");
}

TEST(SolidRectResultsPage, ClassChangeMovesOnlyTheCorrectedValues) {
  const auto base = compute_solid_rect(inputs_with(ModelKind::SolidRect));
  const Page page = solid_rect_results_page(base);
  for (const auto& cls : get_class_corrections()) {
    if (cls.name == base.inputs.text("aircraft_class")) continue;
    SCOPED_TRACE(cls.name);
    const Page other =
        solid_rect_results_page(compute_solid_rect(inputs_with(ModelKind::SolidRect, {{"aircraft_class", cls.name}})));
    EXPECT_EQ(line_starting(other, "Klasa aviona = ").text, "Klasa aviona = " + cls.name + " ");
    for (const char* unchanged : {"V_D bez korekcije = ", "m = rho_m * V = "}) {
      EXPECT_EQ(line_starting(other, unchanged).text, line_starting(page, unchanged).text);
    }
  }
}

}  // namespace
}  // namespace orvanta
