// The results page of the solid NACA module: its lines and styles for the
// default inputs and the 23015 profile.
#include "orvanta/presentation/pages/full_naca_pages.h"

#include <gtest/gtest.h>

#include "orvanta/model/full_naca_model.h"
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
using test_support::starts;
using test_support::title;

namespace orvanta {
namespace {

TEST(AirfoilResultsPage, DefaultsPrintEveryLineWithItsStyle) {
  const Page page = full_naca_results_page(compute_full_naca(inputs_with(ModelKind::FullNaca)));
  expect_page(page,
              {
                  title("PRORAČUN BRZINE DIVERGENCIJE - PUNI AEROPROFIL NACA", 4),
                  heading("1) Izabrani aeroprofil", 3),
                  plain("Porodica = NACA 4; oznaka = NACA 2412"),
                  plain("\u0100 = 0.08227685; h/c = 0.121591; b_eff/c = \u0100/(h/c) = 0.676668"),
                  plain(""),
                  heading("2) Puni NACA presek - geometrija iz profila", 3),
                  formula("Površina i maksimalna debljina punog preseka određuju se direktno iz NACA koordinata."),
                  plain("A_char = \u0100 * l_char^2 = 0.08227685  *  0.590000^2 = 0.02864057 [m^2]"),
                  plain("h_char = (h/c) * l_char = 0.121591  *  0.590000 = 0.07173879 [m]"),
                  starts("b_eff,char = (\u0100/(h/c)) * l_char = 0.676668  *  0.590000 = 0.399234"),
                  plain(""),
                  heading("3) Saint-Venant torziona konstanta ekvivalentnog punog preseka", 3),
                  formula("J(y)=a(y) * b(y)^3 * [1/3-0.21 * b/a * (1-(b/a)^4/12)],  a >= b"),
                  plain("b/a = 0.179691"),
                  plain("f_J = 0.29560149"),
                  plain("J(y) = 0.0003595741  *  l(y)^4 [m^4]"),
                  plain("J_char = 4.3570890549e-05 [m^4]"),
                  plain(""),
                  heading("4) Torziona krutost i brzina divergencije", 3),
                  plain("l(y)=l_s-k * y = 0.800000 - 0.060000y"),
                  plain("y_char = 3.500000 m;  l_char = 0.590000 m"),
                  plain("I = integraldy/J(y) = 45052.096393"),
                  plain("Cthetatheta = G/I = 614621.787 N * m/rad"),
                  plain("dC_z/dalpha = 4.774648 1/rad;  e * l = 0.147500 m"),
                  emphasis("V_D bez korekcije = 468.196 m/s = 1685.505 km/h"),
                  plain("gamma = 0.750;  Cthetatheta,korr = 819495.716 N * m/rad"),
                  red("V_D sa korekcijom = 540.626 m/s = 1946.254 km/h"),
                  plain(""),
                  heading("5) Procena mase punog aeroprofila", 3),
                  formula("V = 2 * \u0100 * integrall(y)^2dy"),
                  plain("V = 0.353790 m^3"),
                  emphasis("m = rho_m * V = 955.234 kg"),
              });
}

TEST(AirfoilResultsPage, FiveDigitProfileNamesItsFamilyAndCode) {
  const Page page = full_naca_results_page(
      compute_full_naca(inputs_with(ModelKind::FullNaca, {{"naca_family", "NACA 5"}, {"naca_code", "23015"}})));
  EXPECT_EQ(line_starting(page, "Porodica = ").text, "Porodica = NACA 5; oznaka = NACA 23015");
  line_starting(page, "V_D bez korekcije = 639.981 m/s");
  line_starting(page, "V_D sa korekcijom = 738.987 m/s");
  EXPECT_EQ(line_starting(page, "m = rho_m * V = ").text, "m = rho_m * V = 1194.497 kg");
}

}  // namespace
}  // namespace orvanta
