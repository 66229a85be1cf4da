#include "orvanta/modules/airfoil_pages.h"

#include "orvanta/modules/naca_macron.h"
#include "orvanta/modules/solid_rect_page_lines.h"

namespace orvanta {
namespace {

using namespace page_lines;

void add_profile(Page& page, const FullNacaResults& r) {
  page.push_back(section("1) Izabrani aeroprofil", 3));
  page.push_back(plain("Porodica = " + r.inputs.text("naca_family") + "; oznaka = NACA " + r.inputs.text("naca_code")));
  page.push_back(plain(A_bar + " = " + fix(r.geom.Abar, 8) + "; h/c = " + fix(r.geom.h_rel, 6) +
                       "; b_eff/c = " + A_bar + "/(h/c) = " + fix(r.b_eff_rel, 6)));
  page.push_back(empty());
}

void add_section_geometry(Page& page, const FullNacaResults& r) {
  const double A_char = r.Abar * r.l_char * r.l_char;
  const double h_char = r.h_rel * r.l_char;
  const double b_eff_char = r.b_eff_rel * r.l_char;
  const std::string l_char = fix(r.l_char, 6);
  page.push_back(section("2) Puni NACA presek - geometrija iz profila", 3));
  page.push_back(formula("Površina i maksimalna debljina punog preseka određuju se direktno iz NACA koordinata."));
  page.push_back(plain("A_char = " + A_bar + " * l_char^2 = " + fix(r.Abar, 8) + "  *  " + l_char +
                       "^2 = " + fix(A_char, 8) + " [m^2]"));
  page.push_back(plain("h_char = (h/c) * l_char = " + fix(r.h_rel, 6) + "  *  " + l_char + " = " + fix(h_char, 8) +
                       " [m]"));
  page.push_back(plain("b_eff,char = (" + A_bar + "/(h/c)) * l_char = " + fix(r.b_eff_rel, 6) + "  *  " + l_char +
                       " = " + fix(b_eff_char, 8) + " [m]"));
  page.push_back(empty());
}

void add_torsion_constant(Page& page, const FullNacaResults& r) {
  const double l2 = r.l_char * r.l_char;
  const double J_char = r.J_coeff * l2 * l2;
  page.push_back(section("3) Saint-Venant torziona konstanta ekvivalentnog punog preseka", 3));
  page.push_back(formula("J(y)=a(y) * b(y)^3 * [1/3-0.21 * b/a * (1-(b/a)^4/12)],  a >= b"));
  page.push_back(plain("b/a = " + fix(r.solid_ratio, 6)));
  page.push_back(plain("f_J = " + fix(r.rect_factor, 8)));
  page.push_back(plain("J(y) = " + fix(r.J_coeff, 10) + "  *  l(y)^4 [m^4]"));
  page.push_back(plain("J_char = " + expo(J_char, 10) + " [m^4]"));
  page.push_back(empty());
}

void add_divergence(Page& page, const FullNacaResults& r) {
  page.push_back(section("4) Torziona krutost i brzina divergencije", 3));
  page.push_back(plain("l(y)=l_s-k * y = " + fix(r.inputs.number("ls"), 6) + " - " + fix(r.k, 6) + "y"));
  page.push_back(plain("y_char = " + fix(r.y_char, 6) + " m;  l_char = " + fix(r.l_char, 6) + " m"));
  page.push_back(plain("I = integraldy/J(y) = " + fix(r.integral_value, 6)));
  page.push_back(plain("Cthetatheta = G/I = " + fix(r.C_theta_theta, 3) + " N * m/rad"));
  page.push_back(plain("dC_z/dalpha = " + fix(r.dCz_dalpha, 6) + " 1/rad;  e * l = " + fix(r.el, 6) + " m"));
  page.push_back(emphasis("V_D bez korekcije = " + fix(r.V_div, 3) + " m/s = " + fix(r.V_div_kmh, 3) + " km/h"));
  page.push_back(plain("gamma = " + fix(r.gamma, 3) + ";  Cthetatheta,korr = " + fix(r.C_theta_theta_corr, 3) +
                       " N * m/rad"));
  page.push_back(
      warning("V_D sa korekcijom = " + fix(r.V_div_corr, 3) + " m/s = " + fix(r.V_div_corr_kmh, 3) + " km/h"));
  page.push_back(empty());
}

void add_mass(Page& page, const FullNacaResults& r) {
  page.push_back(section("5) Procena mase punog aeroprofila", 3));
  page.push_back(formula("V = 2 * " + A_bar + " * integrall(y)^2dy"));
  page.push_back(plain("V = " + fix(r.volume_total, 6) + " m^3"));
  page.push_back(emphasis("m = rho_m * V = " + fix(r.mass_wing, 3) + " kg"));
}

}  // namespace

Page airfoil_results_page(const FullNacaResults& r) {
  Page page;
  page.push_back(page_title("PRORAČUN BRZINE DIVERGENCIJE - PUNI AEROPROFIL NACA", 4));
  add_profile(page, r);
  add_section_geometry(page, r);
  add_torsion_constant(page, r);
  add_divergence(page, r);
  add_mass(page, r);
  return page;
}

Page airfoil_info_page() {
  return {
      page_title("INFO - PUNI AEROPROFIL NACA 4/5", 6),
      plain("Ovaj modul računa brzinu divergencije za puni aeroprofil. Korisnik bira NACA 4 ili NACA 5 profil, a "
            "geometrija preseka se određuje direktno iz NACA koordinata i lokalne tetive."),
      empty(),
      section("Osnovna ideja", 4),
      plain("Za jediničnu tetivu program numerički računa površinu profila " + A_bar +
            " i maksimalnu debljinu h/c. Zbog toga više nisu potrebni unosi za prednje zatvaranje, gornju oplatu, "
            "zadnje zatvaranje i donju oplatu."),
      formula("Puni NACA presek se zatim aproksimira ekvivalentnim punim pravougaonim presekom iste površine i "
              "maksimalne debljine."),
      formula("A(y)=" + A_bar + " * l(y)^2,  h(y)=(h/c) * l(y),  b_eff(y)=A(y)/h(y)"),
      formula("J(y)=J_coeff * l(y)^4"),
      empty(),
      section("Torziona krutost", 4),
      plain("Integralni model je isti kao kod punog pravougaonog preseka: 1/Cthetatheta=integraldy/(GJ(y)). Pošto je "
            "J(y) proporcionalno l(y)^4, dobija se integral sa članom 1/l(y)^4."),
      empty(),
      section("Napomena", 4),
      plain("Ovo je preliminarni inženjerski model punog profila. Za realna krila i stabilizatore sa oplatama i "
            "ramenjačama treba koristiti module Torziona kutija ili Torziona kutija NACA aeroprofil."),
  };
}

}  // namespace orvanta
