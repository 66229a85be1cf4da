// The results page of the NACA torsion-box module: its lines and styles for
// the default inputs and the Piper Warrior case.
#include "orvanta/presentation/pages/naca_box_pages.h"

#include <gtest/gtest.h>

#include "orvanta/model/naca_box_model.h"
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

TEST(AirfoilBoxResultsPage, DefaultsPrintEveryLineWithItsStyle) {
  const Page page = naca_box_results_page(compute_naca_box(inputs_with(ModelKind::NacaBox)));
  expect_page(page, {
                        title("PRORAČUN BRZINE DIVERGENCIJE - TORZIONA KUTIJA AEROPROFILSKOG PRESEKA", 4),
                        heading("1) Izabrani aeroprofil i položaj kutije", 3),
                        plain("Porodica = NACA 4; oznaka = NACA 2412"),
                        plain("Prednja ramenjača x1/c = 0.1500; zadnja ramenjača x2/c = 0.6500"),
                        plain("l_box/l = x2/c - x1/c = 0.500000;  l_box,char = 0.295000 m"),
                        starts("\u0100_cell = 0.054660"),
                        plain("hbar_prednji = 0.107091; hbar_zadnji = 0.082681"),
                        plain(""),
                        heading("2) Tankozidna zatvorena Torziona kutija unutar aeroprofila", 3),
                        formula("J(y) = 4 A_cell(y)^2 / [h1(y)/t1 + L_g(y)/t2 + h2(y)/t3 + L_d(y)/t4]"),
                        plain("delta_coeff = hbar1/t1 + L\u0304_g/t2 + hbar2/t3 + L\u0304_d/t4 = 1191.749969"),
                        plain("J(y) = 0.0000100281  *  l(y)^3 [m^4]"),
                        plain(""),
                        heading("3) Torziona krutost i brzina divergencije", 3),
                        plain("l(y)=l_s-k * y = 0.800000 - 0.060000y"),
                        plain("y_char = 3.500000 m;  l_char = 0.590000 m"),
                        plain("Cthetatheta = 25431.524 N * m/rad"),
                        plain("dC_z/dalpha = 4.774648 1/rad;  e * l = 0.147500 m"),
                        emphasis("V_D bez korekcije = 95.238 m/s = 342.856 km/h"),
                        plain("gamma = 0.750;  Cthetatheta,korr = 33908.698 N * m/rad"),
                        red("V_D sa korekcijom = 109.971 m/s = 395.896 km/h"),
                        plain(""),
                        heading("4) Procena mase zidova Torzione kutije", 3),
                        plain("V = 2 * skin_coeff * integrall(y)dy = 0.007746 m^3"),
                        emphasis("m = rho_m * V = 20.915 kg"),
                    });
}

TEST(AirfoilBoxResultsPage, CellLineNamesAreaAndSkinLengthsWithMacrons) {
  const Page page = naca_box_results_page(compute_naca_box(inputs_with(ModelKind::NacaBox)));
  line_starting(page, "\u0100_cell = 0.05466026; L\u0304_gornja = 0.501535; L\u0304_donja = 0.500442");
}

TEST(AirfoilBoxResultsPage, PiperWarriorCase) {
  const Page page = naca_box_results_page(compute_naca_box(inputs_with(ModelKind::NacaBox, {{"b", "10.67"},
                                                                                            {"ls", "1.6"},
                                                                                            {"ln", "1.36"},
                                                                                            {"G", "2.6e10"},
                                                                                            {"t1", "0.0012"},
                                                                                            {"t2", "0.0008"},
                                                                                            {"t3", "0.0012"},
                                                                                            {"t4", "0.0008"},
                                                                                            {"cz", "0.55"},
                                                                                            {"alpha_deg", "5"},
                                                                                            {"naca_family", "NACA 5"},
                                                                                            {"naca_code", "23015"}})));
  EXPECT_EQ(line_starting(page, "Porodica = ").text, "Porodica = NACA 5; oznaka = NACA 23015");
  EXPECT_EQ(line_starting(page, "delta_coeff = ").text,
            "delta_coeff = hbar1/t1 + L\u0304_g/t2 + hbar2/t3 + L\u0304_d/t4 = 1450.941039");
  EXPECT_EQ(line_starting(page, "V_D bez korekcije = ").text, "V_D bez korekcije = 119.218 m/s = 429.186 km/h");
}

}  // namespace
}  // namespace orvanta
